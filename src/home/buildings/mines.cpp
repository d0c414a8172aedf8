#include "home/buildings/mines.h"

#include "app/library/waits.h"
#include "app/owed_reward.h"
#include "data/data_manager.h"
#include "data/modules/data_player.h"
#include "data/rewards/reward_tables.h"
#include "data/tables/building_tables.h"
#include "home/buildings/upgrades.h"

namespace game {

using Constant::BuildingType;

namespace {

constexpr int kVideosPerDay = 21;
constexpr std::chrono::minutes kVideoWait{1};

void SetLastEmptied(BuildingType mine, DateTime time) {
    if (mine == BuildingType::GemHouse) return DataManager::SetLastTimeClaimGemMine(time);
    DataManager::SetLastTimeClaimGoldMine(time);
}

/// After the device clock was set back to before the mine was last emptied, it counts from now.
DateTime LastEmptied(BuildingType mine) {
    const DateTime stored =
        mine == BuildingType::GemHouse ? DataManager::LastTimeClaimGemMine() : DataManager::LastTimeClaimGoldMine();
    const DateTime cut = Waits::CutStart(stored);
    if (cut != stored) SetLastEmptied(mine, cut);
    return cut;
}

/// After the device clock was set back, the wait lasts no longer than a whole one.
DateTime VideoWaitEnd() {
    const DateTime stored = DataManager::TimeWatchAdUpgradeGemMine(), cut = Waits::CutEnd(stored, kVideoWait);
    if (cut != stored) DataManager::SetTimeWatchAdUpgradeGemMine(cut);
    return cut;
}

}  // namespace

bool Mines::IsMine(BuildingType type) {
    return type == BuildingType::GoldHouse || type == BuildingType::GemHouse;
}

const MineLevel& Mines::LevelOf(BuildingType mine) {
    const int level = Upgrades::RecordOf(mine).level;
    if (mine == BuildingType::GemHouse) return Table<GemMIneData>().Row(level);
    return Table<GoldMineDatabase>().Row(level);
}

Constant::ItemType Mines::ProductOf(BuildingType mine) {
    return mine == BuildingType::GemHouse ? Constant::ItemType::Gem : Constant::ItemType::Gold;
}

int Mines::AmountReady(BuildingType mine) {
    const MineLevel& level = LevelOf(mine);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(DateTime::Now() - LastEmptied(mine));
    // Capped before it becomes an int, which the yield of a clock set far ahead would overflow.
    const float produced = level.productionPerHour * static_cast<float>(hours.count());
    return static_cast<int>(std::clamp(produced, 0.f, static_cast<float>(level.storageCapacity)));
}

void Mines::Restart(BuildingType mine) {
    SetLastEmptied(mine, DateTime::Now());
}

void Mines::Collect(BuildingType mine, int amount) {
    Restart(mine);
    RewardDatabase::Claim(ProductOf(mine), amount);
    // Anything still owed would hold the save at the end of this frame. Settled now, that save holds the emptied mine
    // and what it gave together, and the flight of the icons puts nothing off.
    OwedReward::GrantAll();
}

int GemMineVideos::Watched() {
    return Data<DataPlayer>().DataSave().watchAdsGemMine;
}

int GemMineVideos::Required() {
    return Table<GemMIneData>().Row(Upgrades::RecordOf(BuildingType::GemHouse).level).watchAdsRequired;
}

void GemMineVideos::CountOne() {
    DataManager::SetTimeWatchAdUpgradeGemMine(DateTime::Now() + kVideoWait);
    DataManager::SetCountShowVideoGemMine(DataManager::CountShowVideoGemMine() + 1);
    Data<DataPlayer>().UpdateWatchAdsGemMine(Watched() + 1);
}

bool GemMineVideos::IsDailyLimitReached() {
    return DataManager::CountShowVideoGemMine() >= kVideosPerDay;
}

void GemMineVideos::ResetDailyCount() {
    if (VideoWaitEnd().Date() < DateTime::Now().Date()) {
        DataManager::SetCountShowVideoGemMine(0);
    }
}

TimeSpan GemMineVideos::WaitLeft() {
    return std::max(VideoWaitEnd() - DateTime::Now(), TimeSpan::zero());
}

bool GemMineVideos::FollowClock() {
    const DateTime stored = DataManager::TimeWatchAdUpgradeGemMine();
    return VideoWaitEnd() != stored;
}

}  // namespace game
