#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/modules/data_building.h"
#include "data/modules/data_loot.h"
#include "data/rewards/loot_pack.h"
#include "data/tables/building_tables.h"
#include "home/buildings/mines.h"
#include "home/buildings/upgrades.h"
#include "home/loot/loot_offer.h"
#include "home/loot/loot_slots.h"
#include "services/rewards/button_video_reward_home.h"
#include "support/data_test.h"

namespace game {
namespace {

using Constant::BuildingState;
using Constant::BuildingType;
using namespace std::chrono_literals;

/// One of the timed waits that the save keeps the end or the start of.
struct Wait {
    std::string name;
    TimeSpan length;
    std::function<void()> start;
    std::function<bool()> isOver;
};

class Waits : public test::DataTest {
protected:
    void MoveClock(TimeSpan by) {
        clockMicroseconds += std::chrono::duration_cast<std::chrono::microseconds>(by).count();
    }

    std::vector<Wait> AllWaits() {
        std::vector<Wait> waits{
            {"the Free Gift's rest", FreeGift::kRest, [] { FreeGift::Claim(std::nullopt); },
             [] { return FreeGift::RestLeft() == TimeSpan::zero(); }},
            {"the gem mine's wait between videos", 1min, [] { GemMineVideos::CountOne(); },
             [] { return GemMineVideos::WaitLeft() == TimeSpan::zero(); }},
            {"the free Common pack", std::chrono::minutes(LootOffer::kFreePackMinutes),
             [] { DataManager::SetLastTimeOpenCommonLoot(DateTime::Now()); },
             [] { return LootOffer::TimeToFreePack(LootOffer::kFreePackMinutes) <= TimeSpan::zero(); }},
            {"a Common pack's transport",
             std::chrono::minutes(Table<LootShopDatabase>().GetLootPack(Constant::LootType::Common)->timeToOpen),
             [] {
                 Data<DataLoot>().RemoveLoot(0);
                 Data<DataLoot>().AddLoot({Constant::LootType::Common, Constant::LootStage::CanTransport});
                 LootSlots::StartTransport(0);
             },
             [] { return LootSlots::TimeLeft(0) <= TimeSpan::zero(); }},
        };
        // A mine's first whole hour after it was emptied.
        for (const auto mine : {BuildingType::GoldHouse, BuildingType::GemHouse}) {
            waits.push_back({std::string(NameOf(mine)) + "'s first hour", 1h, [mine] { Mines::Restart(mine); },
                             [mine] { return Mines::AmountReady(mine) > 0; }});
        }
        for (int kind = 0; kind < 12; ++kind) {
            const auto type = static_cast<BuildingType>(kind);
            waits.push_back({"an upgrade of the " + std::string(NameOf(type)),
                             std::chrono::seconds(Upgrades::RowOf(type).TimeToUpdate),
                             [type] { Upgrades::Start(type); }, [type] { return Upgrades::IsDue(type); }});
        }
        return waits;
    }

    Waits() {
        auto& buildings = Data<DataBuilding>();
        for (int kind = 0; kind < 12; ++kind) {
            buildings.UpdateLevelBuilding(static_cast<BuildingType>(kind), 1);
            buildings.UpdateStageBuilding(static_cast<BuildingType>(kind), BuildingState::BuildDone);
        }
    }
};

// Started with the device clock ahead, and read once it has been set right, each wait lasts its own length: not the
// years that the clock was ahead, and no less than its length either.
TEST_F(Waits, AClockThatWasAheadMakesNoWaitLongerThanItsLength) {
    for (const TimeSpan ahead : {TimeSpan(std::chrono::days(3653)), TimeSpan(std::chrono::days(1)), TimeSpan(90s)}) {
        for (const Wait& wait : AllWaits()) {
            SCOPED_TRACE(wait.name + ", with the clock " + std::to_string(std::llround(TotalSeconds(ahead))) +
                         " s ahead");
            MoveClock(ahead);
            wait.start();
            MoveClock(-ahead);
            EXPECT_FALSE(wait.isOver());
            MoveClock(wait.length - 1s);
            EXPECT_FALSE(wait.isOver());
            MoveClock(2s);
            EXPECT_TRUE(wait.isOver());
        }
    }
}

// The gem mine's daily limit, reached with the device clock ten years ahead, belongs to the day on which it is first
// seen once the clock is set right, and ends with that day.
TEST_F(Waits, AClockThatWasAheadKeepsTheGemMineLimitForOneDayAtMost) {
    const auto midnight = DateTime::Now().Date() + std::chrono::days(1);
    MoveClock(midnight - std::chrono::hours(12) - DateTime::Now());
    MoveClock(std::chrono::days(3653));
    while (!GemMineVideos::IsDailyLimitReached()) GemMineVideos::CountOne();
    MoveClock(-std::chrono::days(3653));

    GemMineVideos::ResetDailyCount();
    EXPECT_TRUE(GemMineVideos::IsDailyLimitReached());
    MoveClock(std::chrono::hours(13));
    GemMineVideos::ResetDailyCount();
    EXPECT_FALSE(GemMineVideos::IsDailyLimitReached());
}

}  // namespace
}  // namespace game
