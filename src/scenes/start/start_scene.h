#pragma once

#include "app/prelude.h"

namespace game {

/// The loading screen, and everything that lives for the whole run.
void BuildStartScene(Node& root);

}  // namespace game
