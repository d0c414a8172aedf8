#pragma once

#include "app/prelude.h"

namespace game {

inline constexpr int kShowcasePages = 3;

/// Every widget of the kit, on pages that are swiped. What the controls answer is written to the log.
void BuildShowcase(Node& scene, int firstPage, bool dialogIsOpen);

}  // namespace game
