/*
 * Keeps one saved row for each building kind in the configuration table and mends what a loaded
 * record got wrong. Reconcile drops unknown and repeated kinds, lets OnUpdate fill the gaps from
 * the table, and then hands each row to Repair. The two Update methods change one field of a row
 * and report it; for a kind without a row they do nothing.
 */
#include "data/modules/data_building.h"

namespace game {

using Constant::BuildingState;
using Constant::BuildingType;

namespace {

void Repair(BuildingSaveData& building) {
    const int maxLevel = BuildingTableOf(building.buildingType).MaxLevel();
    BuildingState& state = building.buildingState;
    // An unknown state is derived from the level. This comes first because the clamp below depends
    // on the state.
    if (!IsNamed(state)) state = building.level > 0 ? BuildingState::BuildDone : BuildingState::Default;

    const bool built = state == BuildingState::BuildDone || state == BuildingState::Upgrading;
    // A saved BuildDone at level 0 becomes level 1, while Default at level 0 stays as it is.
    building.level = std::clamp(building.level, built ? 1 : 0, maxLevel);
    // Nothing is left to upgrade to at the top level, so Upgrading ends there.
    if (built && building.level == maxLevel) state = BuildingState::BuildDone;
}

}  // namespace

void BuildingSave::OnInit(const BuildingConfigDatabase& config) {
    dataList.insert(dataList.end(), config.dataArray.begin(), config.dataArray.end());
}

void BuildingSave::OnUpdate(const BuildingConfigDatabase& config) {
    for (const auto& initial : config.dataArray) {
        if (!GetBuilding(initial.buildingType)) dataList.push_back(initial);
    }
}

BuildingSaveData* BuildingSave::GetBuilding(BuildingType type) {
    return FindRow(dataList, &BuildingSaveData::buildingType, type);
}

void DataBuilding::UpdateStageBuilding(BuildingType type, BuildingState state) {
    auto* building = GetBuilding(type);
    if (!building) return;
    building->buildingState = state;
    OnDataChange();
}

void DataBuilding::UpdateLevelBuilding(BuildingType type, int level) {
    auto* building = GetBuilding(type);
    if (!building) return;
    building->level = level;
    OnDataChange();
}

void DataBuilding::Reconcile() {
    auto& rows = dataSave_.dataList;
    // Unknown kinds go first, so that Repair looks up tables for named kinds only.
    std::erase_if(rows, [](const auto& row) { return !IsNamed(row.buildingType); });
    DropRepeats(rows, [](const auto& row) { return row.buildingType; });
    dataSave_.OnUpdate(Table<BuildingConfigDatabase>());
    for (auto& row : rows) Repair(row);
}

}  // namespace game
