/*
 * Runs the battle under Google Benchmark, once with a full board that is drawn and once as a bot
 * fight without drawing. Each Battle launches its own game on its own data folder, and its
 * constructor returns once the commands that enter the battle have run. The benchmarks then step
 * the device directly or hand the bot a command, and turn their sums into counters after the loop.
 * The game is reached through GameManager and Scenes, so filling the board needs a Battle that is
 * alive and already entered.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "battle/board/buy_solider_item.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/units/enemy.h"
#include "battle/units/solider.h"
#include "data/modules/data_solider.h"
#include "drive/driver.h"
#include "drive/temp_dir.h"
#include "engine/core/scenes.h"
#include "platform/offscreen.h"
#include "platform/stopwatch.h"
#include "platform/system.h"

namespace {

using namespace game;

constexpr int kLands = 5, kGroundRows = 5, kKinds = 10;
/// Three figures in their richest skin, with every skill.
constexpr int kMergeLevel = 9, kSoldierLevel = 15;

/// The game, opened on a battle of the first map.
class Battle final {
public:
    explicit Battle(int stage) {
        // Both saves are put before "start", so that the game finds them when it launches.
        Do(R"(put TUTORIAL {"data":{"tutorialIndex":0,"isPass":true,"uiTutorialStep":10}})");
        Do(fmt::format(R"(put MAP {{"dataList":[{{"id":0,"numberPassStage":{},"isLock":false}}]}})", stage));
        Do("start\nenter");
    }

    // Commands are parted by line breaks here, and semicolons are passed on as they are.
    void Do(const std::string& commands) {
        std::istringstream script(commands);
        driver_.Run(script, "benchmark");
    }

    drive::Device& device() { return driver_.device(); }

private:
    // The order matters: driver_ is built from the folder's path and the stream, so both must
    // exist before it, and as the last member it is destroyed first.
    drive::TempDir dataDir_;
    std::ostringstream printed_;
    drive::Driver driver_{{.dataDir = dataDir_.path(), .assetsDir = platform::FindAssetsDir()}, printed_};
};

/// Fills every empty tile, with a soldier on the ground and an enemy above it, and keeps everyone alive.
void FillBoard() {
    auto& battle = GameManager::Instance();
    for (const auto& land : battle.landManager->landList) {
        for (const auto& tile : land->tileList) {
            const auto kind = static_cast<CharacterType>((tile->landIndex + kLands * tile->rowIndex) % kKinds);
            if (tile->IsEmpty() && tile->rowIndex < kGroundRows) {
                battle.landManager->CreateGround(tile->landIndex, tile->rowIndex);
                // The level comes before OnInit and the purchase, and Cost() is read only once the
                // card has its kind. The stamina added is just that cost, so buying does not
                // depend on what the battle has earned.
                Data<DataSolider>().GetDataSave(kind).level = kSoldierLevel;
                auto& card = *Scenes::Find<BuySoliderItem>();
                card.OnInit(kind);
                battle.soliderManager->AddStamina(card.Cost());
                Solider& soldier = card.OnBuySolider(tile);
                while (soldier.mergeLevel < kMergeLevel) soldier.OnMerge();
            } else if (tile->IsEmpty()) {
                battle.stageManager->SpawnEnemy(kind, tile, 1000, 10, kMergeLevel);
            }
            // Every tile must have a user by now, from this pass or an earlier one. Resetting hp
            // each time keeps damage from building up over hundreds of frames.
            tile->user->hp = tile->user->maxHp * 0.9f;
        }
    }
}

/// 25 soldiers against 25 enemies at double speed. "our_ms" is the update and the draw list.
void FullestBoard(benchmark::State& state) {
    Battle battle(0);
    auto& renderer = battle.device().Renderer();
    battle.Do("tap btnSpeedUp");
    // These frames run before the state loop, so neither the benchmark's time nor the counters
    // include them.
    for (int frame = 0; frame < 240; ++frame) {
        FillBoard();
        battle.device().Step();
        renderer.Draw();
    }

    double updating = 0, listing = 0, quads = 0;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        FillBoard();
        // Started after FillBoard, which therefore stays out of update_ms and our_ms. The
        // benchmark's own real time covers the whole loop body, filling included.
        const platform::Stopwatch update;
        battle.device().Step();
        updating += update.Milliseconds();
        const platform::FrameStats frame = renderer.Draw();
        listing += frame.ourMilliseconds;
        quads += frame.quads;
        mostDrawCalls = std::max(mostDrawCalls, frame.drawCalls);
    }
    if (GameManager::Instance().IsOver()) state.SkipWithError("the battle ended");
    // kAvgIterations divides the sum by the iterations: 900 ms over 600 frames shows as 1.5. The
    // draw calls below are a maximum, so they are left undivided.
    state.counters["our_ms"] = {updating + listing, benchmark::Counter::kAvgIterations};
    state.counters["update_ms"] = {updating, benchmark::Counter::kAvgIterations};
    state.counters["quads"] = {quads, benchmark::Counter::kAvgIterations};
    state.counters["most_draw_calls"] = mostDrawCalls;
}

/// The bot plays a stage without drawing. "x_real_time" is the seconds played in one second.
void BattleWithoutDrawing(benchmark::State& state) {
    double played = 0;
    for (auto _ : state) {
        // A new game for each iteration, so that each fight starts from the same saved stage.
        Battle battle(3);
        const double before = battle.device().SecondsRun();
        const platform::Stopwatch fight;
        battle.Do("fight");
        // Only the fight is timed, in seconds as the library expects; launching and closing the
        // game stay out.
        state.SetIterationTime(fight.Milliseconds() / 1000);
        played += battle.device().SecondsRun() - before;
    }
    // kIsRate divides by the summed manual time: five fights of 120 s, each run in 0.6 s, give 600
    // / 3 = 200.
    state.counters["x_real_time"] = {played, benchmark::Counter::kIsRate};
}

// The iteration counts are fixed, so the library does not search for one by running the whole
// setup again.
BENCHMARK(FullestBoard)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BattleWithoutDrawing)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
