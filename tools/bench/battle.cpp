/*
 * Measures two battles through a scripted player: one kept as full as the board allows and drawn
 * at screen pace, and one fought by the bot as fast as it will run. Both write the saved map
 * before the game starts, then enter the battle. The full one tops up the board before every step,
 * while Watch draws and times each frame from the device's hook.
 */
#include "battle/board/buy_solider_item.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/units/enemy.h"
#include "battle/units/solider.h"
#include "bench/measures.h"
#include "bench/player.h"
#include "bench/report.h"
#include "data/modules/data_solider.h"
#include "engine/core/scenes.h"
#include "platform/stopwatch.h"

namespace bench {

namespace {

using namespace game;

constexpr int kLands = 5, kGroundRows = 5, kKinds = 10;
/// Three figures in their richest skin, with every skill.
constexpr int kMergeLevel = 9, kSoldierLevel = 15;
constexpr int kWarmingFrames = 240, kMeasuredFrames = 1200;

void EnterBattle(Player& player, int stage) {
    player.Do("include in_battle.drive");
    // Doubled braces are fmt's escape for single ones, so stage 3 gives "numberPassStage":3 inside
    // plain JSON. Player::Do turns every semicolon into a line break, so the JSON must hold none.
    player.Do(fmt::format(R"(put MAP {{"dataList":[{{"id":0,"numberPassStage":{},"isLock":false}}]}})", stage));
    player.Do("start; enter");
}

/// Fills every empty tile, with a soldier on the ground and an enemy above it, and keeps everyone alive.
void FillBoard() {
    auto& battle = GameManager::Instance();
    for (const auto& land : battle.landManager->landList) {
        for (const auto& tile : land->tileList) {
            // Spreads the kinds over the board: land 3 in row 2 gives (3 + 5 * 2) % 10 = 3.
            const auto kind = static_cast<CharacterType>((tile->landIndex + kLands * tile->rowIndex) % kKinds);
            if (tile->IsEmpty() && tile->rowIndex < kGroundRows) {
                battle.landManager->CreateGround(tile->landIndex, tile->rowIndex);
                // The level is set before the card is initialised and the soldier bought. Cost()
                // is read after OnInit, and exactly that much stamina is added to pay for the
                // purchase.
                Data<DataSolider>().GetDataSave(kind).level = kSoldierLevel;
                auto& card = *Scenes::Find<BuySoliderItem>();
                card.OnInit(kind);
                battle.soliderManager->AddStamina(card.Cost());
                Solider& soldier = card.OnBuySolider(tile);
                while (soldier.mergeLevel < kMergeLevel) soldier.OnMerge();
            } else if (tile->IsEmpty()) {
                battle.stageManager->SpawnEnemy(kind, tile, 1000, 10, kMergeLevel);
            }
            // Runs for tiles that were already taken too, so damage does not add up from frame to
            // frame: a maxHp of 200 puts hp back to 180.
            tile->user->hp = tile->user->maxHp * 0.9f;
        }
    }
}

}  // namespace

void MeasureFullestBattle() {
    Player player;
    EnterBattle(player, 0);
    player.Do("tap btnSpeedUp");
    const auto play = [&](int frames) {
        return player.Watch([&] {
            for (int frame = 0; frame < frames; ++frame) {
                FillBoard();
                player.device().Step();
            }
        });
    };
    // The frames of this first stretch are dropped, so the cost of filling an empty board stays
    // out of the figures.
    play(kWarmingFrames);
    const Frames frames = play(kMeasuredFrames);
    // A battle that ended would give figures for a different load, so none are reported.
    if (GameManager::Instance().IsOver()) throw std::runtime_error("the fullest battle ended");
    ReportFrames("25 against 25, double speed", frames);
}

void MeasureBattleWithoutDrawing() {
    Player player;
    EnterBattle(player, 3);
    const double before = player.device().SecondsRun();
    const platform::Stopwatch fight;
    player.Do("fight");
    // Game seconds become milliseconds before the division: 120 s played in 600 ms is 200 times
    // real time. Entering the battle came before the stopwatch and is not counted.
    Report("a stage played by the bot", (player.device().SecondsRun() - before) * 1000 / fight.Milliseconds(),
           kTimesRealTime);
}

}  // namespace bench
