#include "home/buildings/mines.h"

#include "data/data_manager.h"
#include "data/modules/data_player.h"
#include "data/tables/building_tables.h"
#include "home/buildings/upgrades.h"

namespace game {

using Constant::BuildingType;

namespace {

constexpr int kVideosPerDay = 21;
constexpr std::chrono::minutes kVideoWait{1};

DateTime LastEmptied(BuildingType mine) {
    return mine == BuildingType::GemHouse ? DataManager::LastTimeClaimGemMine() : DataManager::LastTimeClaimGoldMine();
}

void StartVideoWait() {
    DataManager::SetTimeWatchAdUpgradeGemMine(DateTime::Now() + kVideoWait);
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
    if (mine == BuildingType::GemHouse) return DataManager::SetLastTimeClaimGemMine(DateTime::Now());
    DataManager::SetLastTimeClaimGoldMine(DateTime::Now());
}

void Mines::FollowClock(BuildingType mine) {
    if (LastEmptied(mine) > DateTime::Now()) Restart(mine);
}

int GemMineVideos::Watched() {
    return Data<DataPlayer>().DataSave().watchAdsGemMine;
}

int GemMineVideos::Required() {
    return Table<GemMIneData>().Row(Upgrades::RecordOf(BuildingType::GemHouse).level).watchAdsRequired;
}

void GemMineVideos::CountOne() {
    StartVideoWait();
    DataManager::SetCountShowVideoGemMine(DataManager::CountShowVideoGemMine() + 1);
    Data<DataPlayer>().UpdateWatchAdsGemMine(Watched() + 1);
}

bool GemMineVideos::IsDailyLimitReached() {
    return DataManager::CountShowVideoGemMine() >= kVideosPerDay;
}

void GemMineVideos::ResetDailyCount() {
    if (DataManager::TimeWatchAdUpgradeGemMine().Date() < DateTime::Now().Date()) {
        DataManager::SetCountShowVideoGemMine(0);
    }
}

TimeSpan GemMineVideos::WaitLeft() {
    return std::max(DataManager::TimeWatchAdUpgradeGemMine() - DateTime::Now(), TimeSpan::zero());
}

bool GemMineVideos::FollowClock() {
    if (WaitLeft() <= kVideoWait) return false;
    StartVideoWait();
    return true;
}

}  // namespace game
