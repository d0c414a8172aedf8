/*
 * Looks up the login rewards of both cycles, their sprites and the gem price of ending a wait.
 */
#include "data/rewards/login_rewards.h"

#include "app/prelude.h"
#include "data/rows.h"

namespace game {

const DailyLoginReward& LoginDatabase::GetDailyLoginReward(int ID) const {
    return NearestRow(first7Days, ID);
}

const DailyLoginReward& LoginDatabase::GetDailyLoginReward1(int ID) const {
    return NearestRow(daily, ID);
}

std::string DailyRewardVisualConfig::GetSprite(Constant::AllReward type) const {
    if (const auto* row = FindRow(dataList, &DailyRewardVisualData::type, type)) return row->sprite;
    Log::Error("missing type:{}", NameOf(type));
    return {};
}

int DailyRewardVisualConfig::GetGemOpenNow(int secondRemain) const {
    for (const auto& step : gemToOpenNow) {
        // The ascending order makes the first match the tightest: with steps at 60 and 300
        // seconds, 61 remaining costs the 300 step's gems.
        if (step.secondTime >= secondRemain) return step.gem;
    }
    return 0;
}

}  // namespace game
