/*
 * Records building progress as Unix-second timestamps and works out remaining time and production
 * from the clock when asked, so nothing has to tick. Rows are found by their Index, not by
 * position, and a change to an index without a row does nothing.
 */
#include "data/tables/house_soft_data.h"

#include "data/rows.h"
#include "engine/storage/date_time.h"

namespace game {

namespace {

std::int64_t UnixNow() {
    using engine::DateTime;
    return std::chrono::duration_cast<std::chrono::seconds>(DateTime::UtcNow() - DateTime::UnixEpoch()).count();
}

}  // namespace

std::int64_t HouseSoftData::HouseInfo::GetTimeRemain() const {
    return TimeFinish - UnixNow();
}

void HouseSoftData::HouseInfo::SetTimeFinish(int time) {
    TimeFinish = UnixNow() + time;
}

void HouseSoftData::HouseInfo::SetDone(bool status) {
    IsDone = status;
    // Production of a new building counts from here, so this has to run before Upgrade lifts the
    // level from 0; after that the old start stays.
    if (Level == 0) ResetTimeReward();
}

void HouseSoftData::HouseInfo::ResetTimeReward() {
    TimeReward = UnixNow();
}

int HouseSoftData::HouseInfo::GetReward(float rewardPerHour, float maxValue) const {
    // 1800 seconds at 100 an hour give 50. The cast then drops any fraction.
    const double produced = static_cast<double>(UnixNow() - TimeReward) * rewardPerHour / 3600;
    return static_cast<int>(std::min<double>(produced, maxValue));
}

int HouseSoftData::GetLevelByIndex(int index) const {
    const auto* house = GetHouseData(index);
    return house ? house->Level : 0;
}

const HouseSoftData::HouseInfo* HouseSoftData::GetHouseData(int index) const {
    return FindRow(Data, &HouseInfo::Index, index);
}

void HouseSoftData::AddHouse(HouseInfo house, int time) {
    // Adding an index twice keeps the first row and its finish time.
    if (!GetHouseData(house.Index)) Data.emplace_back(house).SetTimeFinish(time);
}

void HouseSoftData::SetBuildDone(int index, bool status) {
    if (auto* house = FindRow(Data, &HouseInfo::Index, index)) house->SetDone(status);
}

void HouseSoftData::Upgrade(int houseIndex) {
    if (auto* house = FindRow(Data, &HouseInfo::Index, houseIndex)) ++house->Level;
}

}  // namespace game
