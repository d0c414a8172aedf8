/*
 * Keeps the saved list at one row per stage of the table, with only stage 0 unlocked in a first
 * record.
 */
#include "data/modules/data_stage.h"

#include "data/rows.h"

namespace game {

void DataStage::UpdateData() {
    auto& rows = dataSave_.stageSaveDataList;
    // A new row's id equals its position in the list.
    for (int stage = CountOf(rows); stage < CountOf(StageConfig().dataArray); ++stage) rows.push_back({.id = stage});
    OnDataChange();
}

StageSave DataStage::FirstRunRecord() const {
    StageSave fresh;
    fresh.stageSaveDataList.push_back({.id = 0, .isUnlock = true});
    return fresh;
}

void DataStage::Reconcile() {
    UpdateData();
    // UpdateData has already added missing rows, so this can only cut surplus ones.
    dataSave_.stageSaveDataList.resize(StageConfig().dataArray.size());
}

}  // namespace game
