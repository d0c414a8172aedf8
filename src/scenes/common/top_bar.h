#pragma once

#include "app/prelude.h"

namespace game {

class CurrencyEffect;

inline constexpr float kTopBarHeight = 150;

struct TopBar {
    Node& bar;
    Node& expIcon;
    Node& goldIcon;
    Node& gemIcon;
    /// A free square at the bar's right end, for one button.
    Node& corner;
};

/// The level with its experience, the gold and the gems, on a canvas of their own under the scene's root. The
/// experience bar opens a PlayerLevelUpBox, so the scene needs that popup.
TopBar BuildTopBar(Node& root);

/// The layer in which rewards fly to the bar. The scene needs a PoolController.
CurrencyEffect& BuildRewardFlights(Node& root, const TopBar& topBar);

}  // namespace game
