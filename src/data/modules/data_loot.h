#pragma once

#include <vector>

#include "app/constant.h"
#include "data/base_data.h"
#include "engine/storage/date_time.h"

namespace game {

/// One loot slot, or the description of a pack to be placed in one.
struct LootSaveData {
    int index = 0;
    Constant::LootType type = Constant::LootType::None;
    /// When the transport ends, or ended.
    DateTime timeRemaining;
    Constant::LootStage stage = Constant::LootStage::None;
    /// The screen has shown this pack's arrival.
    bool isInitiate = false;
    /// Called when a pack is placed here.
    Callback<LootSaveData&> OnDataChange;

    LootSaveData() = default;
    explicit LootSaveData(int slotIndex) : index(slotIndex) {}
    LootSaveData(Constant::LootType packType, Constant::LootStage packStage) : type(packType), stage(packStage) {}

    bool IsEmpty() const { return type == Constant::LootType::None; }
    /// The pack starts in stage None, whatever stage `box` has.
    void AssignBox(const LootSaveData& box);
    void Dispose();
    void Map(RecordMapper& field);
};

struct LootSave final : BaseDataSave {
    static constexpr int MAX_BOX = 4;

    /// How many packs may be under way at once.
    int maxHorse = 1;
    std::vector<LootSaveData> dataList;

    LootSave() { GetDataList(); }

    /// Always MAX_BOX slots: a list of another length is replaced by empty ones.
    std::vector<LootSaveData>& GetDataList();
    LootSaveData* GetData(int index);
    /// False when every slot is full.
    bool AddBox(const LootSaveData& boxData);
    /// A pack that has arrived holds its horse until it is opened.
    int GetNumberLootTransporting() const;
    int GetNumberHorseRemain() const { return maxHorse - GetNumberLootTransporting(); }
    /// No pack is under way.
    bool CanTransport() const;
    void Map(RecordMapper& field) override;
};

/// The slots in which won packs wait to be transported and opened. The screens keep the time.
class DataLoot final : public SavedData<LootSave> {
public:
    static constexpr std::string_view kName = "DataLoot";
    static constexpr int MAX_LOOT_COUNT = LootSave::MAX_BOX, MAX_LOOT_WAITING = 1;
    DataLoot() : SavedData(kName, SavingKey::LOOT) {}

    /// The pack is lost when every slot is full.
    void AddLoot(const LootSaveData& lootSaveData);
    void RemoveLoot(int index);
    void UpdateTimeRemaining(int index, DateTime time, Constant::LootStage stage);

    void SaveData() override;

private:
    void Reconcile() override;
};

}  // namespace game
