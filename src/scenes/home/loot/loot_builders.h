#pragma once

#include "app/prelude.h"

namespace game {

struct HomeLayout;

/// The home page's four boxes with their info panel, the transport page, and the three popups below.
void BuildLoot(HomeLayout& home);

/// The size of the loot shop's tiles together.
inline constexpr Vec2 kLootShopSize{1000, 880};
/// Gives `section` a tile for each kind of pack, in a block of kLootShopSize at its centre.
void BuildLootShop(Node& section);

// The templates of the popups.
void BuildOpenLootBox(Node& root);
void BuildRewardItemBox(Node& root);
void BuildLootInfoBox(Node& root);

}  // namespace game
