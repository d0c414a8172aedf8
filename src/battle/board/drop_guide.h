#pragma once

#include <functional>

#include "app/prelude.h"

namespace game {

class Tile;

/// Shows the player, while something is held, which soldiers it can merge with and which tile it would land on.
class DropGuide final : public Component {
public:
    Ref<Node> target;

    /// `landing` is null when letting go would place nothing.
    void Show(const Tile* landing, const std::function<bool(const Tile&)>& canMergeOn);
    void Hide();
};

}  // namespace game
