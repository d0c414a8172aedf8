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
/// Never below zero.
engine::TimeSpan TimeLeft(Constant::BuildingType type);
/// From 0 to 1.
float Progress(Constant::BuildingType type);
bool IsDue(Constant::BuildingType type);
/// Raises the level, whether or not the time is up.
void Complete(Constant::BuildingType type);

/// After the device clock was set back, keeps an upgrade from lasting longer than its whole duration. Answers whether
/// it moved the end.
bool FollowClock(Constant::BuildingType type);

}  // namespace game::Upgrades
