#pragma once

#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/tables/battle_tables.h"

namespace game {

struct MapSaveData {
    int id = 0;
    int numberPassStage = 0;
    bool isLock = false;

    MapSaveData() = default;
    explicit MapSaveData(int mapId) : id(mapId), isLock(true) {}

    void Unlock() { isLock = false; }
    void Map(RecordMapper& field);
};

struct MapSave final : BaseDataSave {
    std::vector<MapSaveData> dataList;

    /// Fills an empty list, with only the first map unlocked.
    void CheckData(const MapConfig& config);
    bool IsUnlock(int mapIndex) const;
    void UnlockMap(int mapIndex);
    void Map(RecordMapper& field) override;
};

/// The player's progress through the maps, and which of them is current. The current map is not saved.
class DataMap final : public SavedData<MapSave> {
public:
    static constexpr std::string_view kName = "DataMap";
    DataMap() : SavedData(kName, SavingKey::MAP) {}

    const MapConfig& DataConfig() const { return Table<MapConfig>(); }

    int GetMapIndex() const { return mapIndex_; }
    /// Makes the map current even when it is locked, and says whether it is unlocked.
    bool SetMapIndex(int index);
    bool CanFight() const { return dataSave_.IsUnlock(mapIndex_); }
    int GetPlayStageId() const { return GetStageId(mapIndex_); }
    /// The number of the stage to play within the current map, from 1.
    std::string GetStageDisplay() const;
    void OnWinStage();

    /// The map's next stage, or its last when all are won.
    int GetStageId(int mapIndex) const;
    int GetNumberStagePass(int mapIndex) const;
    int GetNumberStageAll(int mapIndex) const;
    bool IsMax(int mapIndex) const { return GetNumberStagePass(mapIndex) >= GetNumberStageAll(mapIndex); }
    int GetHighestMapUnlock() const;
    /// Also makes it current.
    void UnlockNewMap(int mapIndex);

    /// Adds the maps that the table has gained.
    void UpdateData();

private:
    void Reconcile() override;

    int mapIndex_ = 0;
};

}  // namespace game
