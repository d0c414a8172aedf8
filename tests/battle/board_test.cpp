/*
 * Plays whole battles on the board: waves of enemies, claimed ground, merging, prices, dragging,
 * and the end of a stage. The fixture swaps the first stage's waves for small ones written in the
 * test, listens to the stage and wave events, and only then enters the battle. Tests act through
 * scripted touches or directly on the managers, wait for a condition in game time, and compare
 * tiles, saved data or the recorded event order. Enemies come in at row 9 and walk down to row 0,
 * where the gate is.
 */
#include <gmock/gmock.h>

#include "app/observer.h"
#include "battle/board/buy_solider_item.h"
#include "battle/board/input_manager.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/cheat.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/units/enemy.h"
#include "battle/units/exarch.h"
#include "battle/units/solider.h"
#include "data/modules/data_loot.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/tables/battle_tables.h"
#include "engine/core/screen.h"
#include "engine/ui/label.h"
#include "engine/world/sprite.h"
#include "support/play_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

using Cells = std::vector<std::pair<int, int>>;
using WavePlan = std::vector<TurnConfigData>;

// One bit for each of the five lands, the highest for land 0: land n is 16 >> n, so 4 stands for
// land 2. Values are joined with | to fill several lands in one line-up.
constexpr int kLeft = 16, kMiddle = 4, kRight = 1;

/// A turn of Fighters whose first line-up comes with the first tick, and the others a tick apart.
TurnConfigData Fighters(int count, std::vector<int> lineup) {
    // Sized before the line-up is moved away below. The list must not be empty, since its first
    // delay is overwritten next.
    std::vector<float> delays(lineup.size(), 1);
    delays.front() = 3;
    return {.enemyid = "Fighter", .numberenemy = count, .lineup = std::move(lineup), .timelist = delays};
}

const WavePlan kLoneEnemy{Fighters(1, {kLeft})};

class BoardTest : public test::PlayTest {
protected:
    /// Starts the first stage with these waves in place of its own.
    void Begin(const std::vector<WavePlan>& waves = {kLoneEnemy}) {
        Do("include setup/in_battle.drive\nstart");
        // The tables are changed between start and enter: the app is up by then, but the battle
        // has not yet read its waves.
        auto& stage = Edit<StageConfig>().front();
        stage.wavelist.clear();
        for (const WavePlan& turns : waves) {
            // The size before the append is the index the new wave will get; the turns below are
            // numbered the same way.
            stage.wavelist.push_back(static_cast<int>(Edit<WaveConfig>().size()));
            // The reference stays valid through the inner loop, which grows the turn table and not
            // this one.
            auto& wave = Edit<WaveConfig>().emplace_back();
            for (const TurnConfigData& turn : turns) {
                wave.turnlist.push_back(static_cast<int>(Edit<TurnConfig>().size()));
                Edit<TurnConfig>().push_back(turn);
            }
        }
        for (const char* key : {ObserverKey::STAGE_START, ObserverKey::STAGE_SUCCESS, ObserverKey::STAGE_FAIL,
                                ObserverKey::WAVE_START, ObserverKey::WAVE_COMPLETE}) {
            Observer::Instance().AddListener<int>(
                key, listener_, [this, key](int number) { events.push_back(fmt::format("{} {}", key, number)); });
        }
        // Entering comes last, so the listeners already hear the first WAVE_START.
        Do("enter");
    }

    template <class T>
    static auto Edit() -> decltype(T::dataArray)& {
        // Gives write access to the table that the game itself reads, so a change reaches
        // everything that looks it up later. The cast is sound as long as the table object was not
        // created const.
        return const_cast<T&>(Table<T>()).dataArray;
    }

    static GameManager& Battle() { return GameManager::Instance(); }
    static SoliderManager& Army() { return Battle().soliderManager; }
    static Tile& At(int land, int row) { return *Battle().landManager->GetTile(land, row); }
    // Returns a list of its own, so a caller can kill units while looping over it. The pointers
    // are raw and should be fetched again once time has passed.
    static std::vector<Enemy*> Enemies() { return Battle().stageManager->GetEnemyList(); }

    // The cells come in the order in which the scene search yields the tiles. Tests that compare
    // with ElementsAre depend on that order.
    template <class Predicate>
    static Cells TilesWhere(Predicate holds) {
        Cells cells;
        for (const Tile* tile : Scenes::FindAll<Tile>()) {
            if (holds(*tile)) cells.emplace_back(tile->landIndex, tile->rowIndex);
        }
        return cells;
    }

    // Reports occupied tiles, not units: an enemy that is no tile's user does not appear.
    static Cells EnemyCells() {
        return TilesWhere([](const Tile& tile) { return tile.user.As<Enemy>() != nullptr; });
    }

    // Gives up after 60 seconds. The assertion then marks the test as failed but leaves just this
    // helper, so the caller's next lines still run.
    void Await(const std::function<bool()>& condition) { ASSERT_TRUE(driver.device().WaitUntil(condition, 60)); }

    void AwaitEnemies(std::size_t count = 1) {
        Await([count] { return Enemies().size() >= count; });
    }

    static void Kill(GameCharacter& unit) {
        // The limit ends the loop for a unit whose hp no longer falls, such as the exarch after a
        // victory. A unit already at zero takes no blow.
        for (int blows = 0; blows < 100 && unit.hp > 0; ++blows) {
            DamageData blow{Army().exarch, 1e6f, 0, 0};
            unit.TakeDamage(blow);
        }
    }

    // Kills those who are on the board once the first has arrived. Enemies of a later line-up are
    // not covered, so a test with several has to wait for them first.
    void ClearWave() {
        AwaitEnemies();
        for (Enemy* enemy : Enemies()) Kill(*enemy);
    }

    std::vector<std::string> events;

private:
    // Owner of the event listeners. Being a member, it lasts as long as the list they write to.
    Object listener_;
};

TEST_F(BoardTest, WaitsBehindTheLoadingScreen) {
    Do("include setup/in_battle.drive\nstart\nwait 60");
    EXPECT_THAT(Enemies(), IsEmpty());
    Do("enter\nshown waveNoti 1\nwait 2");
    EXPECT_FALSE(Enemies().empty());
}

TEST_F(BoardTest, OverlappingShakesLeaveTheCameraWhereItWas) {
    Begin();
    // The next shake starts 0.05 seconds after the last, while that one is still running. A shake
    // that took the displaced camera for its resting place would leave an offset behind.
    for (int hit = 0; hit < 3; ++hit) {
        Battle().DoShake();
        Do("wait 0.05");
        EXPECT_GT(Length(Screen::WorldRect().centre()), 0.01);
    }
    Do("wait 1");
    EXPECT_NEAR(Length(Screen::WorldRect().centre()), 0, 1e-5);
}

TEST_F(BoardTest, EnemiesWalkDownTheirLandAndThenToTheGate) {
    Begin();
    for (const int land : {0, 4}) {
        Cells route;
        for (Tile* tile = &At(land, 1); tile; tile = tile->nextTile.get()) {
            route.emplace_back(tile->landIndex, tile->rowIndex);
        }
        // From land 0 the way is (0,1), (0,0), (1,0), (2,0), and from land 4 it mirrors this
        // through (3,0). Following nextTile ends at the middle tile, the one place from which the
        // exarch can be attacked.
        EXPECT_THAT(route, ElementsAre(Pair(land, 1), Pair(land, 0), Pair(land ? 3 : 1, 0), Pair(2, 0)));
    }
    EXPECT_THAT(TilesWhere([](const Tile& tile) { return tile.canAttackExarch; }), ElementsAre(Pair(2, 0)));
    EXPECT_NEAR(Length(At(2, 2).Position()), 0, 1e-5);
}

TEST_F(BoardTest, ALineUpStopsAtItsCountAndDropsWhoeverFindsNoRoom) {
    // The first turn may send one enemy, so land 0 gets it and land 4 none. The second finds land
    // 0 taken, loses that enemy and fills land 2.
    Begin({{Fighters(1, {kLeft | kRight}), Fighters(2, {kLeft | kMiddle})}, kLoneEnemy});
    AwaitEnemies();
    EXPECT_THAT(EnemyCells(), ElementsAre(Pair(0, 9), Pair(2, 9)));

    Kill(*Enemies().front());
    EXPECT_TRUE(Battle().stageManager->isBattle);
    // The second death ends the wave although the turns announced three enemies, so the one
    // without room must not be waited for.
    Kill(*Enemies().front());
    EXPECT_THAT(events, ElementsAre("WAVE_START 1", "STAGE_START 0", "WAVE_COMPLETE 0"));
}

TEST_F(BoardTest, TheNextWaveWaitsForOneClaim) {
    Begin({kLoneEnemy, kLoneEnemy});
    ClearWave();
    const auto offered = [] { return TilesWhere([](const Tile& tile) { return tile.allowSelect; }); };
    // These seven tiles border the ground held at the start, rows 0 and 1 of the three middle
    // lands.
    EXPECT_THAT(offered(), UnorderedElementsAre(Pair(0, 0), Pair(0, 1), Pair(4, 0), Pair(4, 1), Pair(1, 2), Pair(2, 2),
                                                Pair(3, 2)));
    // Neither the start button nor a tile that is not offered gets past the pending claim.
    Do("wait 1\ntap btnStart\ntap tile:0,3");
    EXPECT_EQ(Battle().stageManager->currentWave, 1);

    // The first tap uses up the claim, so the second does nothing although its tile was on offer a
    // moment ago.
    Do("tap tile:2,2\ntap tile:1,2\ntap btnStart");
    EXPECT_TRUE(At(2, 2).isGround);
    EXPECT_FALSE(At(1, 2).isGround);
    EXPECT_THAT(offered(), IsEmpty());

    ClearWave();
    // WAVE_START counts from 1 and WAVE_COMPLETE from 0. In the last wave the success of the stage
    // is told before the wave's own end.
    EXPECT_THAT(events, ElementsAre("WAVE_START 1", "STAGE_START 0", "WAVE_COMPLETE 0", "WAVE_START 2",
                                    "STAGE_SUCCESS 0", "WAVE_COMPLETE 1"));
}

TEST_F(BoardTest, TheEndOfAWaveIsLoggedAsAnErrorOnlyWithLoggingOn) {
    std::vector<std::string> lines;
    driver.device().onLog = [&lines](std::string_view line) { lines.emplace_back(line); };
    Begin({kLoneEnemy, kLoneEnemy});
    // Turns all five rows of the five lands into ground. With nothing left to claim, the start
    // button below works without a tap on a tile.
    for (int cell = 0; cell < 25; ++cell) Battle().landManager->CreateGround(cell % 5, cell / 5);
    // Drops what the start of the battle logged, so the check that follows covers the end of the
    // wave alone.
    lines.clear();
    ClearWave();
    EXPECT_THAT(lines, IsEmpty());

    Log::SetEnabled(true);
    Do("wait 1\ntap btnStart");
    ClearWave();
    EXPECT_THAT(lines, Contains("error: IsPauseTurn :False"));
    EXPECT_THAT(lines, Contains("error: IsPauseTurn :True"));
}

TEST_F(BoardTest, AnOfferedTileIsClaimedEvenUnderASoldier) {
    Begin({kLoneEnemy, kLoneEnemy});
    Solider::Summon(CharacterType::Fighter, At(4, 1), 100, 10, 1);
    ClearWave();
    // The tap could also mean picking up the soldier who stands there; while the tile is on offer,
    // the claim goes first.
    Do("tap tile:4,1");
    EXPECT_TRUE(At(4, 1).isGround);
}

TEST_F(BoardTest, WithNothingLeftToClaimTheNextWaveCanStillBeCalled) {
    Begin({kLoneEnemy, kLoneEnemy});
    for (int cell = 0; cell < 25; ++cell) Battle().landManager->CreateGround(cell % 5, cell / 5);
    ClearWave();
    Do("wait 1\ntap btnStart");
    EXPECT_EQ(Battle().stageManager->currentWave, 2);
}

TEST_F(BoardTest, AnEnemyMergesWithTheTwinThatItCatchesUp) {
    Begin({{Fighters(2, {kLeft, kLeft})}});
    AwaitEnemies(2);
    // Halting the first lets the second, who starts a tick later on the same land, run into it.
    Enemies().front()->SetMove(false);
    const int food = Army().stamina;
    Await([] { return Enemies().size() == 1; });
    EXPECT_EQ(Enemies().front()->mergeLevel, 2);
    // The enemy that vanishes in a merge is not a kill and brings no food. It still has to leave
    // the wave's count, or the single kill below would not win.
    EXPECT_EQ(Army().stamina, food);
    ClearWave();
    EXPECT_EQ(Battle().outcome(), GameManager::Outcome::Won);
}

class MergeInterruptedTest : public BoardTest, public testing::WithParamInterface<int> {};

TEST_P(MergeInterruptedTest, LeavesTheTileToTheSurvivor) {
    Begin({{Fighters(2, {kLeft, kLeft})}});
    AwaitEnemies(2);
    Enemies().front()->SetMove(false);
    Tile& tile = At(0, 8);
    // The target is set while the second enemy is on its way into the first, so the kill falls in
    // the middle of the merge.
    Await([&] { return static_cast<bool>(tile.enemyMergeTarget); });
    // 0 is the halted enemy that holds the tile, 1 the one that comes to join it. Either way the
    // survivor must end as the tile's user, at its old level and with no merge target left.
    Kill(*Enemies().at(GetParam()));
    Do("wait 0.5");
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies().front()->mergeLevel, 1);
    EXPECT_EQ(tile.user.get(), Enemies().front());
    EXPECT_FALSE(tile.enemyMergeTarget);
}

INSTANTIATE_TEST_SUITE_P(WhicheverDies, MergeInterruptedTest, testing::Values(0, 1));

TEST_F(BoardTest, ALateKillDoesNotWinALostBattle) {
    Begin();
    AwaitEnemies();
    Kill(Army().exarch);
    // With the battle lost, killing the last enemy must bring neither WAVE_COMPLETE nor a success,
    // and no pass or loot may be saved.
    ClearWave();
    Do("wait 5");
    EXPECT_THAT(events, ElementsAre("WAVE_START 1", "STAGE_START 0", "STAGE_FAIL 0"));
    EXPECT_FALSE(Data<DataPlayer>().IsPassedStage(0));
    EXPECT_TRUE(Data<DataLoot>().DataSave().dataList.front().IsEmpty());
}

TEST_F(BoardTest, ALateBlowDoesNotLoseAWonBattle) {
    Begin();
    ClearWave();
    // The outcome is settled, so the blows, the late failure and the repeated win change nothing:
    // the exarch lives, the stage counts as passed once, and no event comes twice.
    Kill(Army().exarch);
    Battle().OnFailStage();
    Battle().OnWinStage();
    Do("wait 5\ncheck MAP/dataList/0/numberPassStage = 1");
    EXPECT_THAT(events, ElementsAre("WAVE_START 1", "STAGE_START 0", "STAGE_SUCCESS 0", "WAVE_COMPLETE 0"));
    EXPECT_FALSE(Army().exarch->isDead);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(BoardTest, PricesFollowTheWaveTheDiscountAndTheMercenarysLevel) {
    Begin();
    const struct {
        CharacterType kind;
        int savedLevel, wave;
        float discount;
        int price;
    } cases[]{{CharacterType::Fighter, 1, 5, 0, 10},    {CharacterType::Fighter, 1, 6, 0, 20},
              {CharacterType::Fighter, 15, 11, 0, 40},  {CharacterType::Fighter, 1, 1, 0.2f, 8},
              {CharacterType::Mercenary, 14, 1, 0, 10}, {CharacterType::Mercenary, 15, 10, 0.25f, 22}};
    // A cost of 10 stays so up to wave 5, is 20 in wave 6 and 40 in wave 11. Level 15 makes the
    // Mercenary half as dear again, but not the Fighter: in wave 10 that is 15 doubled to 30, less
    // a quarter 22.5, charged as 22.
    for (const auto& c : cases) {
        Edit<SoliderConfig>().at(static_cast<int>(c.kind)).cost = 10;
        Data<DataSolider>().GetDataSave(c.kind).level = c.savedLevel;
        Battle().stageManager->currentWave = c.wave;
        Army().salePercen = c.discount;
        EXPECT_EQ(Battle().GetbuyValue(c.kind), c.price) << "in wave " << c.wave;
    }
}

TEST_F(BoardTest, ACardShowsThePriceThatItCharges) {
    Begin();
    // The discount changes after the card has been set up, so its label has to follow: 10 less 30
    // percent is 7.
    Army().salePercen = 0.3f;
    Do("wait 0.1");
    EXPECT_EQ(Scenes::Find<BuySoliderItem>()->tmpCost->text(), "7");
}

TEST_F(BoardTest, FoodStopsAtTheStorageAndOnceItHasReachedTheLimit) {
    Begin();
    const struct {
        int food, storage, after;
    } cases[]{{295, 400, 304}, {304, 400, 304}, {95, 100, 100}, {100, 100, 100}};
    // A gain that starts below the limit counts in full, from 295 to 304, but from 304 nothing
    // more is added. A smaller storage cuts the gain, so 95 and 9 give 100.
    for (const auto& c : cases) {
        Army().stamina = c.food;
        Army().maxStamina = c.storage;
        Army().AddStamina(9);
        EXPECT_EQ(Army().stamina, c.after) << "from " << c.food;
    }
}

TEST_F(BoardTest, WhatIsHeldFollowsTheFingerAndShowsWhereItCanGo) {
    Begin();
    Do("tap card:Fighter\ntap card:Fighter\ntap card:Fighter\ndrag card:Fighter tile:2,0\ntap btnSpeedUp");
    Do("press tile:1,0\nmove tile:3,1");
    const Node& target = *Scenes::Current().Find("dropTarget");
    const auto marked = [] {
        return TilesWhere([](const Tile& tile) { return tile.objMergeMark->node().IsActive(); });
    };
    // The soldier is drawn under the finger at (3,1) but remains the user of (1,0) until the
    // release.
    EXPECT_NEAR(Length(At(1, 0).user->node().WorldPosition() - At(3, 1).Position()), 0, 0.02);
    EXPECT_TRUE(target.IsActive());
    EXPECT_NEAR(Length(target.WorldPosition() - At(3, 1).Position()), 0, 0.001);
    EXPECT_THAT(marked(), ElementsAre(Pair(1, 1)));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    // The tile at (3,3) is not ground, so nothing can be dropped there and the marker disappears.
    Do("move tile:3,3");
    EXPECT_FALSE(target.IsActive());
    Do("release");
    EXPECT_THAT(marked(), IsEmpty());
    // Holding slows time to 0.1. Letting go must bring back the doubled speed chosen before, not
    // the normal one.
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
}

TEST_F(BoardTest, ACancelledTouchPutsBackWhatWasHeld) {
    Begin();
    Do("tap card:Fighter");
    const int food = Army().stamina;
    // A soldier lifted from the board has to return to his tile, while a card has to drop its
    // preview without charging food.
    for (const std::string from : {"tile:1,0", "card:Fighter"}) {
        Do("press " + from + "\nmove tile:3,1\ncancel");
        EXPECT_FLOAT_EQ(Time::Scale(), 1) << from;
        EXPECT_TRUE(At(3, 1).IsEmpty());
        EXPECT_FALSE(At(1, 0).user->isTouching);
        EXPECT_NEAR(Length(At(1, 0).user->node().WorldPosition() - At(1, 0).Position()), 0, 0.001);
        EXPECT_FALSE(Battle().inputManager->visual);
        EXPECT_EQ(Army().stamina, food);
    }
}

TEST_F(BoardTest, AHeldSoldierThatDiesIsLetGo) {
    Begin();
    Do("tap card:Fighter\ntap card:Fighter\npress tile:1,0");
    Kill(At(1, 0).user);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // The finger is still down after the death. Its move and release must not merge the dead
    // soldier into the one at (1,1), who stays at level 1.
    Do("move tile:1,1\nrelease\nsoldier tile:1,1 Fighter 1\nsoldier tile:1,0 none");
}

TEST_F(BoardTest, ACardThatBecameTooDearDuringTheDragBuysNothing) {
    Begin();
    Army().salePercen = 0.5f;
    // Leaves exactly the half price in store, so the purchase is possible when the drag begins and
    // too dear once the discount ends.
    const int food = Army().stamina = Battle().GetbuyValue(CharacterType::Fighter);
    Do("press card:Fighter\nmove tile:2,1");
    // Without this check the test would also pass if the press had never picked up the card.
    ASSERT_TRUE(Battle().inputManager->buyItem);
    Army().salePercen = 0;
    Do("release\nsoldier tile:2,1 none\nuntil \"Not enough\" 1");
    EXPECT_EQ(Army().stamina, food);
}

TEST_F(BoardTest, ARestartLeavesOneTickAndNoneOfTheOldEnemies) {
    Begin({{Fighters(1, {kLeft})}});
    AwaitEnemies();
    // Lets part of a tick go by, so the restart falls between two ticks of the old run.
    Do("hidden InputStage\nwait 0.4");
    Cheat cheat;
    // Text that is empty, not fully a number, negative or beyond the last stage must leave the
    // running battle as it is.
    for (const char* nonsense : {"", "x", "1x", "-1", "9999"}) cheat.OnEndEditStage(nonsense);
    EXPECT_EQ(Enemies().size(), 1u);

    cheat.OnEndEditStage("0");
    EXPECT_THAT(EnemyCells(), IsEmpty());
    Do("wait 4.5");
    // A single enemy, three rows on from where it came in, is what the new run alone produces in
    // 4.5 seconds.
    EXPECT_THAT(EnemyCells(), ElementsAre(Pair(0, 6)));
    EXPECT_FALSE(Battle().IsOver());
}

}  // namespace
}  // namespace game
