/*
 * Converts claim times between Unix seconds and local time, and keeps the saved login day within
 * the reward cycle.
 */
#include "data/modules/data_daily_reward.h"

#include <algorithm>

#include "data/rewards/login_rewards.h"

namespace game {

DateTime DailyRewardSaveData::UnixTimeToDateTime(std::int64_t unixtime) {
    return (DateTime::UnixEpoch() + FromSeconds(static_cast<double>(unixtime))).ToLocal();
}

std::int64_t DailyRewardSaveData::DateTimeToUnix(DateTime MyDateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(MyDateTime.ToUtc() - DateTime::UnixEpoch()).count();
}

void DataDailyReward::SaveData() {
    Log::Error("save daily reward");
    SavedData::SaveData();
}

void DataDailyReward::Reconcile() {
    int& day = dataSave_.CurrentRewardDailyLogin;
    // The value -1 means that no day of the cycle is claimed, so it must survive the clamp; -5
    // becomes -1.
    day = std::clamp(day, -1, LoginDatabase::kCycleDays - 1);
}

}  // namespace game
