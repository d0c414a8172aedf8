/*
 * Pairs each exarch of the configuration table with a saved row at the same position, which both
 * getters find through PositionOf.
 */
#include "data/modules/data_exarch.h"

#include <algorithm>

#include "data/tables/soldier_tables.h"

namespace game {

namespace {

int PositionOf(CharacterType type) {
    // Leroy is at 0. An earlier kind gives a negative number, which turns into a huge index that
    // at() rejects.
    return static_cast<int>(type) - static_cast<int>(CharacterType::Leroy);
}

}  // namespace

const ExarchConfigData& DataExarch::GetDataConfig(CharacterType type) const {
    return DataConfig().dataArray.at(PositionOf(type));
}

ExarchSaveData& DataExarch::GetDataSave(CharacterType type) {
    return dataSave_.dataList.at(PositionOf(type));
}

void DataExarch::UpdateData() {
    const auto& exarchs = DataConfig().dataArray;
    // Starting at the current size keeps the existing rows; new ones begin locked at level 1.
    for (auto i = dataSave_.dataList.size(); i < exarchs.size(); ++i) {
        dataSave_.dataList.push_back({static_cast<int>(exarchs[i].index), exarchs[i].id});
    }
    OnDataChange();
}

void DataExarch::Reconcile() {
    UpdateData();
    // Cuts the rows beyond the table, so both lists end up equally long.
    dataSave_.dataList.resize(DataConfig().dataArray.size());
    for (auto& row : dataSave_.dataList) row.level = std::clamp(row.level, 1, kMaxSoldierLevel);
}

}  // namespace game
