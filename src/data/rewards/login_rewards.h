#pragma once

#include <string>
#include <vector>

#include "app/constant.h"
#include "data/tables/table.h"

namespace game {

struct DailyLoginRewardData {
    int amount = 0;
    Constant::AllReward type = Constant::AllReward::Gold;
};

/// One day of a cycle.
struct DailyLoginReward {
    std::vector<DailyLoginRewardData> dataList;
    /// From 0.
    int IdDaily = 0;
};

/// The first cycle of login rewards, and the one that repeats after it.
struct LoginDatabase {
    static constexpr int kCycleDays = 7;

    std::vector<DailyLoginReward> first7Days, daily;

    const DailyLoginReward& GetDailyLoginReward(int ID) const;
    int GetNumberDay() const { return static_cast<int>(first7Days.size()); }
    const DailyLoginReward& GetDailyLoginReward1(int ID) const;
    int GetNumberDay1() const { return static_cast<int>(daily.size()); }
};

struct DailyRewardVisualData {
    Constant::AllReward type = Constant::AllReward::Gold;
    std::string sprite;
};

struct GemToOpenNow {
    int gem = 0, secondTime = 0;
};

struct DailyRewardVisualConfig {
    std::vector<DailyRewardVisualData> dataList;
    /// In ascending order of time.
    std::vector<GemToOpenNow> gemToOpenNow;

    int Count() const { return static_cast<int>(dataList.size()); }
    /// Empty when the kind has none.
    std::string GetSprite(Constant::AllReward type) const;
    /// The price of ending a transport at once.
    int GetGemOpenNow(int secondRemain) const;
};

}  // namespace game
