#pragma once

#include "app/prelude.h"

namespace game {

/// The home scene: a top bar over five swiped pages with a tab each, and the screens and popups that they lead to.
void BuildHomeScene(Node& root);

}  // namespace game
