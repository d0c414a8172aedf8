/*
 * Keeps a building's upgrade as an end time and a state in its save record, with the length read
 * from the table row of its present level. Start writes both, the queries compare the end with the
 * device clock, and Complete raises the level. An upgrade doesn't finish by itself here: a caller
 * has to ask IsDue and then call Complete.
 */
#include "home/buildings/upgrades.h"

#include "app/library/waits.h"
#include "data/data_manager.h"
#include "data/modules/data_building.h"
#include "data/modules/data_player.h"

namespace game {

using Constant::BuildingState;
using Constant::BuildingType;

namespace {

TimeSpan DurationOf(BuildingType type) {
    return std::chrono::seconds(Upgrades::RowOf(type).TimeToUpdate);
}

}  // namespace

// The building must have a record, because the pointer is followed without a check.
const BuildingSaveData& Upgrades::RecordOf(BuildingType type) {
    return *Data<DataBuilding>().GetBuilding(type);
}

const BuildingData& Upgrades::RowOf(BuildingType type) {
    return BuildingTableOf(type).Row(RecordOf(type).level);
}

bool Upgrades::IsRunning(BuildingType type) {
    return RecordOf(type).buildingState == BuildingState::Upgrading;
}

bool Upgrades::IsAtLastLevel(BuildingType type) {
    return RecordOf(type).level >= BuildingTableOf(type).MaxLevel();
}

bool Upgrades::IsConditionMet(BuildingType type) {
    return RecordOf(BuildingType::MainHouse).level >= RowOf(type).Condition;
}

void Upgrades::Start(BuildingType type) {
    auto& buildings = Data<DataBuilding>();
    buildings.GetBuilding(type)->timeUpgrading = DateTime::Now() + DurationOf(type);
    buildings.UpdateStageBuilding(type, BuildingState::Upgrading);
}

TimeSpan Upgrades::TimeLeft(BuildingType type) {
    // Must come first: it may bring the saved end nearer, and the next line reads that end.
    FollowClock(type);
    return std::max(RecordOf(type).timeUpgrading - DateTime::Now(), TimeSpan::zero());
}

float Upgrades::Progress(BuildingType type) {
    const double whole = TotalSeconds(DurationOf(type));
    // An upgrade that takes no time counts as full, which also avoids dividing by zero. Otherwise
    // 50 of 200 seconds left give 1 - 50 / 200 = 0.75.
    if (whole <= 0) return 1;
    return static_cast<float>(std::max(0.0, 1 - TotalSeconds(TimeLeft(type)) / whole));
}

bool Upgrades::IsDue(BuildingType type) {
    // The state is asked too, since a building that isn't upgrading may hold an end long past.
    return IsRunning(type) && TimeLeft(type) == TimeSpan::zero();
}

void Upgrades::Complete(BuildingType type) {
    auto& buildings = Data<DataBuilding>();
    // From here on RowOf gives the row of the new level, so the next Start takes its length from
    // there.
    buildings.UpdateLevelBuilding(type, RecordOf(type).level + 1);
    buildings.UpdateStageBuilding(type, BuildingState::BuildDone);
    if (type == BuildingType::GemHouse) Data<DataPlayer>().UpdateWatchAdsGemMine(0);
}

bool Upgrades::FollowClock(BuildingType type) {
    if (!IsRunning(type)) return false;
    const DateTime end = RecordOf(type).timeUpgrading, cut = Waits::CutEnd(end, DurationOf(type));
    if (cut == end) return false;
    auto& buildings = Data<DataBuilding>();
    buildings.GetBuilding(type)->timeUpgrading = cut;
    buildings.UpdateStageBuilding(type, BuildingState::Upgrading);
    return true;
}

}  // namespace game
