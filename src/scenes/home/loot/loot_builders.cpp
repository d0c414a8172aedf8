/*
 * Fills the home scene's places for loot with the slots and the transport page, then registers
 * three popups by their build functions.
 */
#include "scenes/home/loot/loot_builders.h"

#include "home/loot/loot_info_box.h"
#include "home/loot/open_loot_box.h"
#include "home/loot/reward_item_box.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/loot/loot_widgets.h"

namespace game {

void BuildLoot(HomeLayout& home) {
    BuildLootBoxes(home);
    BuildTransportPage(home);
    home.AddPopup<OpenLootBox>(BuildOpenLootBox);
    home.AddPopup<RewardItemBox>(BuildRewardItemBox);
    home.AddPopup<LootInfoBox>(BuildLootInfoBox);
}

}  // namespace game
