#pragma once

#include <string>

#include "scenes/kit/box.h"

namespace game {

class Notify;

/// A pulsing red number, usually on the parent's top right corner, hidden until it is set.
Notify& BuildNotify(Node& parent, std::string name, const kit::Box& box = {-16, -16, Anchor::TopRight});

}  // namespace game
