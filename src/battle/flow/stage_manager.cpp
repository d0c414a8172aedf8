/*
 * Spawns a Wave for the current entry of the stage's wave list, forwards ticks to the running
 * waves and reacts when one reports itself clear. The path is StartStage or StartNextWave,
 * SpawnCurrentWave, OnWaveClear, and from there either the pause for claiming a tile or
 * OnStageClear. OnInit must come first, because the table pointers it stores are used without a
 * check and have to outlive the stage. The enemy queries gather their answer afresh from waves and
 * turns, so no second list has to be kept in step.
 */
#include "battle/flow/stage_manager.h"

#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/flow/turn.h"
#include "battle/flow/wave.h"
#include "battle/game_manager.h"
#include "battle/units/enemy.h"
#include "data/modules/data_map.h"
#include "services/analytics_controller.h"
#include "sound/sound_controller.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/screen_in_game.h"

namespace game {

namespace {

constexpr float kBannerDelay = 0.5f;
/// The waves from which soldiers are sold at merge levels 2 and 3.
constexpr int kSecondLevelWave = 6, kThirdLevelWave = 11;
/// Calling the second wave of the very first stage counts as a step of the tutorial.
constexpr int kTutorialWave = 2, kTutorialStep = 8;

ScreenInGame* Hud() {
    return GUIManager::Instance().screenInGame.get();
}

}  // namespace

void StageManager::OnInit(const StageConfigData& stage, const WaveConfig& waves, const TurnConfig& turns) {
    stageConfigData = &stage;
    waveConfig = &waves;
    turnConfig = &turns;
    currentWave = 0;
}

void StageManager::StartStage() {
    ClearStage();
    currentWave = 0;
    SpawnCurrentWave();
}

void StageManager::StartNextWave() {
    ClearStage();
    if (currentWave < WaveCount()) {
        SpawnCurrentWave();
    } else {
        Log::Info("max wave");
    }

    const auto& maps = Data<DataMap>();
    // SpawnCurrentWave has already raised currentWave, so 2 here means that the second wave has
    // just begun.
    if (maps.GetMapIndex() == 0 && maps.GetPlayStageId() == 0 && currentWave == kTutorialWave) {
        Analytics().LogEventPassedStepOfTutorial(kTutorialStep);
    }
}

void StageManager::ClearStage() {
    // waveList is emptied before the waves are cleared, so a late OnWaveClear from one of them
    // finds no entry and does nothing.
    for (const auto& wave : std::exchange(waveList, {})) wave->ClearWave();
}

void StageManager::SpawnCurrentWave() {
    auto& battle = GameManager::Instance();
    isBattle = true;
    Wave& wave = ObjectManager::Instance().SpawnWave(battle.gameLocation->stageLocation);
    // currentWave is still the index from 0 here, and wavelist turns it into a row of the wave
    // table.
    const WaveConfigData& row = waveConfig->dataArray.at(stageConfigData->wavelist.at(currentWave));
    wave.OnInit(*stageConfigData, row, *turnConfig, *this, currentWave);
    wave.StartTurn();
    waveList.emplace_back(wave);

    if (ScreenInGame* hud = Hud()) {
        hud->UpdateWaveText(currentWave, WaveCount());
        hud->SetActiveBtnStart(false);
        hud->CanStart(false);
    }
    battle.landManager->HideSelect();
    Sounds().StopAll(true);
    Sounds().PlaySoundLoop(Constant::combat_drum);

    // From here on it is a count: the first wave gets index 0 above, while observers and the
    // banner get 1.
    ++currentWave;
    Observer::Instance().InvokeEvent(ObserverKey::WAVE_START, currentWave);
    Log::Info("WAVE_START");
    // A banner still waiting for the previous wave must not appear over this one.
    announcement_.Stop();
    announcement_ = StartRoutine(AnnounceWave(currentWave));
}

Routine StageManager::AnnounceWave(int number) {
    // The loading screen and the tutorial hold the first wave back, and its banner with it.
    const GameManager& battle = GameManager::Instance();
    co_await Until([&battle] { return !battle.IsCovered() && !battle.isPauseTurn; });
    co_await Seconds(kBannerDelay);
    GUIManager::Instance().ShowNotiWave(number);
}

void StageManager::OnTurnUpdate() {
    // A wave can clear during its tick and leave waveList, so the loop needs a copy.
    for (const auto& wave : std::vector(waveList)) wave->OnTurnUpdate();
}

void StageManager::OnWaveClear(Wave& wave) {
    if (std::erase(waveList, Ref(wave)) == 0) return;

    auto& battle = GameManager::Instance();
    const auto& maps = Data<DataMap>();
    Analytics().LogEventEndGame(maps.GetMapIndex() + 1, maps.GetPlayStageId(), wave.waveIndex + 1, true);
    isBattle = false;
    battle.soliderManager->OnEndWave();
    battle.IsPauseTurn(true);
    if (!waveList.empty()) return;
    // With three waves, currentWave is 3 once the last has started, so its clearing ends the
    // stage.
    if (currentWave >= WaveCount()) return OnStageClear();

    // Claiming a tile enables the button, so with none left to claim it has to be enabled from the start.
    const bool mustClaim = battle.landManager->ShowSelect();
    if (ScreenInGame* hud = Hud()) {
        hud->SetActiveBtnStart(true);
        hud->CanStart(!mustClaim);
    }
}

void StageManager::OnStageClear() {
    GameManager::Instance().OnWinStage();
}

int StageManager::WaveCount() const {
    return static_cast<int>(stageConfigData->wavelist.size());
}

int StageManager::GetSoliderLevelMerge() const {
    // Wave 5 gives level 1, wave 6 level 2 and wave 11 level 3; the pause after a wave keeps that
    // wave's level.
    return currentWave < kSecondLevelWave ? 1 : currentWave < kThirdLevelWave ? 2 : 3;
}

std::vector<Enemy*> StageManager::GetEnemyList() const {
    std::vector<Enemy*> enemies;
    for (const auto& wave : waveList) {
        const auto ofWave = wave->GetEnemyList();
        enemies.insert(enemies.end(), ofWave.begin(), ofWave.end());
    }
    return enemies;
}

std::vector<Enemy*> StageManager::GetEnemyList(Vec2 center, float range) const {
    auto enemies = GetEnemyList();
    // An enemy exactly at the range stays in.
    std::erase_if(enemies, [&](Enemy* enemy) { return Length(enemy->node().WorldPosition() - center) > range; });
    return enemies;
}

void StageManager::OnSelectSolider() {
    for (Enemy* enemy : GetEnemyList()) enemy->ShowHint();
}

void StageManager::OnReleaseSolider() {
    for (Enemy* enemy : GetEnemyList()) enemy->HideHint();
}

Enemy* StageManager::SpawnEnemy(CharacterType characterType, Tile& tileSpawn, float baseHp, float baseDamage,
                                int mergeLevel) {
    // The first wave with an uncleared turn takes the enemy, and that turn then waits for its
    // death as well.
    for (const auto& wave : waveList) {
        if (wave->turnList.empty()) continue;
        return &wave->turnList.front()->SpawnEnemy(characterType, tileSpawn, baseHp, baseDamage, mergeLevel);
    }
    return nullptr;
}

}  // namespace game
