/*
 * Links the loot views to the steps of the home tutorial and changes nothing while no tutorial
 * exists. ProvidePack alters the save only if the current step finds no pack it can use.
 */
#include "home/loot/loot_tutorial.h"

#include <algorithm>

#include "home/loot/loot_slots.h"

namespace game::LootTutorial {

using Constant::LootStage;

bool IsAt(int step) {
    auto* tutorial = UITutorialManager::Existing();
    return tutorial && tutorial->StepCurr() == step;
}

void Offer(Node* target, int step) {
    // Instance is reached only after IsAt has found an existing tutorial.
    if (IsAt(step)) UITutorialManager::Instance().AddToTutorial(target, step);
}

void Advance(int step) {
    if (auto* tutorial = UITutorialManager::Existing()) tutorial->NextTutorial(step);
}

void ProvidePack() {
    if (!IsAt(HomeStep::PickLoot) && !IsAt(HomeStep::OpenLoot)) return;
    const bool arrived = IsAt(HomeStep::OpenLoot);
    const auto serves = [arrived](const LootSaveData& slot) {
        return arrived ? slot.stage == LootStage::Done : LootSlots::IsWaiting(slot);
    };
    if (std::ranges::any_of(LootSlots::All().GetDataList(), serves)) return;

    if (LootSlots::At(0).IsEmpty()) Data<DataLoot>().AddLoot({Constant::LootType::Common, LootStage::None});
    // A pack already in slot 0 keeps its type and is moved to the stage the step needs. One on its
    // way becomes Done at once for OpenLoot, or waits again for PickLoot.
    Data<DataLoot>().UpdateTimeRemaining(0, DateTime::Now(), arrived ? LootStage::Done : LootStage::None);
}

}  // namespace game::LootTutorial
