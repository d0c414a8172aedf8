#pragma once

#include "app/constant.h"
#include "engine/storage/date_time.h"

namespace game {
struct BuildingData;
struct BuildingSaveData;
}  // namespace game

/// The timed upgrades of the base. They run on the device clock, so they go on while the game is closed.
namespace game::Upgrades {

const BuildingSaveData& RecordOf(Constant::BuildingType type);
/// The table's row for the building's present level.
const BuildingData& RowOf(Constant::BuildingType type);

bool IsRunning(Constant::BuildingType type);
bool IsAtLastLevel(Constant::BuildingType type);
/// Whether the main house is high enough for the next upgrade.
bool IsConditionMet(Constant::BuildingType type);

/// Starts the clock. The price and the experience are the caller's business.
void Start(Constant::BuildingType type);
/// Never below zero, nor longer than the whole upgrade, even after the device clock was set back.
engine::TimeSpan TimeLeft(Constant::BuildingType type);
/// From 0 to 1.
float Progress(Constant::BuildingType type);
bool IsDue(Constant::BuildingType type);
/// Raises the level, whether or not the time is up.
void Complete(Constant::BuildingType type);

/// Whether the end of a running upgrade had to be moved nearer for a device clock that was set back, as TimeLeft would.
bool FollowClock(Constant::BuildingType type);

}  // namespace game::Upgrades
