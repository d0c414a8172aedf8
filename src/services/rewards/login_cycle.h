#pragma once

#include "app/prelude.h"
#include "data/rewards/login_rewards.h"
#include "engine/storage/date_time.h"

/// The seven-day cycles of login rewards: one day for each calendar day on which the player claims, in order.
namespace game::LoginCycle {

/// The first cycle's days, or those that repeat after it.
const std::vector<DailyLoginReward>& Days();
bool IsClaimed(const DailyLoginReward& day);
bool IsClaimedOn(DateTime now);
bool IsClaimable(const DailyLoginReward& day, DateTime now);
/// A video doubles a day whose only reward is gold or gems.
bool CanDouble(const DailyLoginReward& day);

/// Begins the next cycle if the seventh day was claimed before today.
void WrapIfOver(DateTime now);
void RecordClaim(const DailyLoginReward& day, DateTime now);
/// Gold and gems fly from `cell`, `multi` times over; a supply opens at once.
void OnReward(const DailyLoginReward& day, int multi, const Node& cell);

}  // namespace game::LoginCycle
