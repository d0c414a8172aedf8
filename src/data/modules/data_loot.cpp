/*
 * Manages a fixed row of loot slots, where a slot is free when its type is None. AddBox fills a
 * free slot, UpdateTimeRemaining moves its pack through the stages, and RemoveLoot frees it again.
 * DataLoot wraps these steps and reports the changes, while the slots themselves stay in the list
 * for reuse.
 */
#include "data/modules/data_loot.h"

#include "data/rows.h"

namespace game {

using Constant::LootStage;
using Constant::LootType;

void LootSaveData::AssignBox(const LootSaveData& box) {
    stage = LootStage::None;
    type = box.type;
    timeRemaining = box.timeRemaining;
    // The slot keeps its own index and callback. The callback runs once type and time are set, but
    // before the arrival flag is cleared, so a flag that it sets would not last.
    OnDataChange(*this);
    isInitiate = false;
}

void LootSaveData::Dispose() {
    stage = LootStage::None;
    type = LootType::None;
}

std::vector<LootSaveData>& LootSave::GetDataList() {
    // A loaded list of three slots is discarded whole, packs included, and four empty slots take
    // its place.
    if (CountOf(dataList) != MAX_BOX) {
        dataList.clear();
        for (int index = 0; index < MAX_BOX; ++index) dataList.emplace_back(index);
    }
    return dataList;
}

LootSaveData* LootSave::GetData(int index) {
    return FindRow(dataList, &LootSaveData::index, index);
}

bool LootSave::AddBox(const LootSaveData& boxData) {
    Log::Error("add box :{}", dataList.size());
    auto* slot = FindRow(dataList, &LootSaveData::type, LootType::None);
    if (slot) slot->AssignBox(boxData);
    return slot != nullptr;
}

int LootSave::GetNumberLootTransporting() const {
    return static_cast<int>(std::ranges::count_if(dataList, [](const LootSaveData& slot) {
        return slot.stage == LootStage::Transporting || slot.stage == LootStage::Done;
    }));
}

bool LootSave::CanTransport() const {
    // A pack in stage Done does not count here, although GetNumberLootTransporting includes it.
    return !FindRow(dataList, &LootSaveData::stage, LootStage::Transporting);
}

void DataLoot::AddLoot(const LootSaveData& lootSaveData) {
    if (dataSave_.AddBox(lootSaveData)) OnDataChange();
}

void DataLoot::RemoveLoot(int index) {
    if (auto* slot = dataSave_.GetData(index)) slot->Dispose();
    OnDataChange();
}

void DataLoot::UpdateTimeRemaining(int index, DateTime time, LootStage stage) {
    Log::Error("index:{0} - stage:{1}", index, NameOf(stage));
    auto* slot = dataSave_.GetData(index);
    if (!slot) return;
    slot->stage = stage;
    slot->timeRemaining = time;
    OnDataChange();
}

void DataLoot::SaveData() {
    dataSave_.maxHorse = std::max(dataSave_.maxHorse, 1);
    SavedData::SaveData();
}

void DataLoot::Reconcile() {
    dataSave_.maxHorse = std::max(dataSave_.maxHorse, 1);
    int index = 0;
    for (auto& slot : dataSave_.GetDataList()) {
        // GetData searches by this field, so it is made to match the position.
        slot.index = index++;
        // Disposing of an empty slot also clears a leftover stage, which would otherwise occupy a
        // horse.
        if (slot.IsEmpty() || !IsNamed(slot.type)) slot.Dispose();
        if (!IsNamed(slot.stage)) slot.stage = LootStage::None;
    }
}

}  // namespace game
