#pragma once

#include "app/constant.h"
#include "engine/storage/date_time.h"

namespace game {
struct MineLevel;
}

/// The gold mine and the gem mine, which fill up by the hour until they are emptied.
namespace game::Mines {

bool IsMine(Constant::BuildingType type);

// The rest are for those two kinds only.

const MineLevel& LevelOf(Constant::BuildingType mine);
Constant::ItemType ProductOf(Constant::BuildingType mine);
/// What the whole hours since it was last emptied have produced, up to its storage.
int AmountReady(Constant::BuildingType mine);
/// Empties the mine and counts from now.
void Restart(Constant::BuildingType mine);
/// After the device clock was set back to before the mine was last emptied, counts from now instead.
void FollowClock(Constant::BuildingType mine);

}  // namespace game::Mines

/// The videos that pay for the gem mine's upgrades. They are limited each day, with a wait after each.
namespace game::GemMineVideos {

/// Towards the next upgrade.
int Watched();
int Required();
void CountOne();

bool IsDailyLimitReached();
/// Forgets the count of an earlier day.
void ResetDailyCount();

/// Never below zero.
engine::TimeSpan WaitLeft();
/// After the device clock was set back, keeps the wait from lasting longer than a whole one. Answers whether it moved
/// the end.
bool FollowClock();

}  // namespace game::GemMineVideos
