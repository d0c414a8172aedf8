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
/// What the whole hours since it was last emptied have produced, up to its storage. After the device clock was set back
/// to before then, it counts from now.
int AmountReady(Constant::BuildingType mine);
/// Empties the mine and counts from now.
void Restart(Constant::BuildingType mine);
/// Empties the mine and gives the player `amount`, what it held, in the same frame, so that the save at the end of the
/// frame holds both. The icons that fly to the counter are only the picture of it.
void Collect(Constant::BuildingType mine, int amount);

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

/// Never below zero, nor longer than a whole wait, even after the device clock was set back.
engine::TimeSpan WaitLeft();
/// Whether the end of the wait had to be moved nearer for a device clock that was set back, as WaitLeft would.
bool FollowClock();

}  // namespace game::GemMineVideos
