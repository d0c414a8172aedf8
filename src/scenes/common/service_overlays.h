#pragma once

#include "app/prelude.h"

namespace game {

/// Builds the toast, which stays for every scene, and gives the waiting box, the test ad and the test purchase their
/// looks.
void BuildServiceOverlays(Node& scene);

}  // namespace game
