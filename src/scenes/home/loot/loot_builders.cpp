#include "scenes/home/loot/loot_builders.h"

#include "app/utils.h"
#include "home/loot/loot_info_box.h"
#include "home/loot/open_loot_box.h"
#include "home/loot/reward_item_box.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/loot/loot_widgets.h"
#include "scenes/kit/kit.h"

namespace game {

Notify& CountBadge(Node& parent, const kit::Box& box) {
    Label& count = kit::Badge(parent, "notify", box, {}, "ui/badge-red");
    auto& notify = kit::Pulse(*count.node().parent()).Add<Notify>();
    notify.txtNotify = count;
    notify.node().SetActive(false);
    return notify;
}

void BuildLoot(HomeLayout& home) {
    BuildLootBoxes(home);
    BuildTransportPage(home);
    home.AddPopup<OpenLootBox>(BuildOpenLootBox);
    home.AddPopup<RewardItemBox>(BuildRewardItemBox);
    home.AddPopup<LootInfoBox>(BuildLootInfoBox);
}

}  // namespace game
