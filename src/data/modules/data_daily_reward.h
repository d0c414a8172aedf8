#pragma once

#include <cstdint>

#include "data/base_data.h"
#include "engine/storage/date_time.h"

namespace game {

struct DailyRewardSaveData final : BaseDataSave {
    /// The first cycle is over.
    bool IsPass7Day = false;
    /// The start of the day of the last claim, in Unix seconds.
    std::int64_t lastTimeClaimReward = -1;
    /// The last day claimed in this cycle, from 0.
    int CurrentRewardDailyLogin = -1;

    DateTime LastTimeCheckInDailyLogin() const { return UnixTimeToDateTime(lastTimeClaimReward); }
    void SetLastTimeCheckInDailyLogin(DateTime time) { lastTimeClaimReward = DateTimeToUnix(time); }

    /// Gives local time. The two are inverses in every time zone.
    static DateTime UnixTimeToDateTime(std::int64_t unixtime);
    /// A reading that is not marked as UTC is taken for local time.
    static std::int64_t DateTimeToUnix(DateTime MyDateTime);

    void Map(RecordMapper& field) override;
};

/// Which login reward was claimed last, and on which day.
class DataDailyReward final : public SavedData<DailyRewardSaveData> {
public:
    static constexpr std::string_view kName = "DataDailyReward";
    DataDailyReward() : SavedData(kName, SavingKey::DAILY_REWARD) {}

    void SaveData() override;

private:
    void Reconcile() override;
};

}  // namespace game
