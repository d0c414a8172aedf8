/*
 * Tracks which maps are unlocked, how many stages of each are won, and which map is current. Saved
 * rows and configuration rows are matched by position, so Reconcile makes both lists equally long
 * before it reads stage counts. The number of stages won doubles as the position of the next stage
 * in the map's list.
 */
#include "data/modules/data_map.h"

#include <stdexcept>

#include "app/library/exception_log.h"
#include "data/rows.h"

namespace game {

void MapSave::CheckData(const MapConfig& config) {
    if (!dataList.empty()) return;
    for (const auto& map : config.dataArray) dataList.emplace_back(map.id);
    // The table needs at least one map, or at() throws.
    dataList.at(0).Unlock();
}

bool MapSave::IsUnlock(int mapIndex) const {
    if (!dataList.empty()) return !dataList.at(mapIndex).isLock;
    Log::Error("List map data-save is missing");
    return false;
}

void MapSave::UnlockMap(int mapIndex) {
    try {
        dataList.at(mapIndex).Unlock();
    } catch (const std::out_of_range& error) {
        Utils::Log(error);
    }
}

bool DataMap::SetMapIndex(int index) {
    // An index outside a filled list throws here, before the current map is changed.
    const bool unlocked = dataSave_.IsUnlock(index);
    mapIndex_ = index;
    if (unlocked) OnDataChange();
    return unlocked;
}

std::string DataMap::GetStageDisplay() const {
    // With 3 of 10 stages won this gives 4; with all 10 won it stays at 10 instead of showing 11.
    return std::to_string(std::min(GetNumberStagePass(mapIndex_) + 1, GetNumberStageAll(mapIndex_)));
}

void DataMap::OnWinStage() {
    // The count stops at the number of stages, so winning the last stage again adds nothing.
    if (!IsMax(mapIndex_)) ++dataSave_.dataList.at(mapIndex_).numberPassStage;
    OnDataChange();
}

int DataMap::GetStageId(int mapIndex) const {
    return NearestRow(DataConfig().dataArray.at(mapIndex).stageidlist, GetNumberStagePass(mapIndex));
}

int DataMap::GetNumberStagePass(int mapIndex) const {
    return dataSave_.dataList.at(mapIndex).numberPassStage;
}

int DataMap::GetNumberStageAll(int mapIndex) const {
    return CountOf(DataConfig().dataArray.at(mapIndex).stageidlist);
}

int DataMap::GetHighestMapUnlock() const {
    // Map 0 needs no test, since it is the answer when no later map is unlocked.
    for (int map = CountOf(dataSave_.dataList) - 1; map > 0; --map) {
        if (dataSave_.IsUnlock(map)) return map;
    }
    return 0;
}

void DataMap::UnlockNewMap(int mapIndex) {
    // Unlocking comes first, because SetMapIndex reports a change only for an unlocked map.
    dataSave_.UnlockMap(mapIndex);
    SetMapIndex(mapIndex);
}

void DataMap::UpdateData() {
    const auto& maps = DataConfig().dataArray;
    // Added maps start locked, and existing rows keep their progress.
    for (auto map = dataSave_.dataList.size(); map < maps.size(); ++map) dataSave_.dataList.emplace_back(maps[map].id);
    OnDataChange();
}

void DataMap::Reconcile() {
    dataSave_.CheckData(DataConfig());
    UpdateData();
    auto& rows = dataSave_.dataList;
    rows.resize(DataConfig().dataArray.size());
    for (int map = 0; map < CountOf(rows); ++map) {
        rows[map].id = map;
        rows[map].numberPassStage = std::clamp(rows[map].numberPassStage, 0, GetNumberStageAll(map));
    }
    rows.front().Unlock();
}

}  // namespace game
