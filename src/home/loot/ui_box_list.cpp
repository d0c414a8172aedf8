/*
 * Fills each loot box from the slot at the same position in the list, on the first frame and again
 * on each TransportLootMessage.
 */
#include "home/loot/ui_box_list.h"

#include "app/messages.h"
#include "home/loot/loot_slots.h"
#include "home/loot/loot_tutorial.h"
#include "home/loot/ui_box_item.h"

namespace game {

void UIBoxList::FirstFrame() {
    GameUtils::AddHandler<HomeMessages::TransportLootMessage>(*this, [this](const auto&) { ReloadBoxUI(); });
    // Comes before the reload, so that a pack it adds shows at once.
    LootTutorial::ProvidePack();
    ReloadBoxUI();
}

void UIBoxList::ReloadBoxUI() {
    int index = 0;
    for (const auto& box : uiBoxes) box->InitiateData(LootSlots::All().GetData(index++));
}

void UIBoxList::AddBoxTest() {
    Data<DataLoot>().AddLoot({boxTest, Constant::LootStage::None});
    GameUtils::RaiseMessage(HomeMessages::TransportLootMessage{});
}

}  // namespace game
