/*
 * Spawns a Turn for every id in the wave's row, ticks them together and, when the last one clears,
 * tells the StageManager, the observers and analytics. OnInit must come before StartTurn, which
 * reads the tables it stores. ClearWave ends the wave without those reports.
 */
#include "battle/flow/wave.h"

#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/flow/stage_manager.h"
#include "battle/flow/turn.h"
#include "battle/game_manager.h"
#include "data/data_manager.h"
#include "data/modules/data_map.h"
#include "services/analytics_controller.h"
#include "sound/sound_controller.h"

namespace game {

void Wave::OnInit(const StageConfigData& stage, const WaveConfigData& row, const TurnConfig& turns,
                  StageManager& manager, int index) {
    stageConfigData_ = &stage;
    waveConfigData_ = &row;
    turnConfig_ = &turns;
    stageManager_ = manager;
    waveIndex = index;
    turnCount = 0;
    isTurnStart_ = false;
}

void Wave::StartTurn() {
    for (const int turnId : waveConfigData_->turnlist) {
        const TurnConfigData& row = turnConfig_->dataArray.at(turnId);
        const EnemyConfigData* enemyRow = DataManager::Instance().GetEnemyData(row.enemyid);
        if (!enemyRow) throw TableError("Turn " + std::to_string(turnId) + " names no enemy: " + row.enemyid);

        Turn& turn = ObjectManager::Instance().SpawnTurn(node());
        // The size before the insertion gives indices from 0, and turn 0 is the one that calls
        // OnFirstTurnStart.
        turn.OnInit(*stageConfigData_, row, *enemyRow, *this, static_cast<int>(turnList.size()));
        turnList.emplace_back(turn);
    }
}

void Wave::OnTurnUpdate() {
    // A turn can clear while it is ticked and drop out of turnList, hence the copy.
    for (const auto& turn : std::vector(turnList)) turn->OnTurnUpdate();
    // The tick that brings the first enemies is counted too, as the flag is set in the loop above.
    if (isTurnStart_) ++turnCount;
}

void Wave::OnTurnClear(Turn& turn) {
    if (std::erase(turnList, Ref(turn)) == 0 || !turnList.empty()) return;
    // A shot that was still in the air when the exarch fell clears nothing.
    if (GameManager::Instance().IsOver()) return;

    stageManager_->OnWaveClear(*this);
    // WAVE_COMPLETE carries the index from 0, unlike WAVE_START, which carries the count from 1.
    Observer::Instance().InvokeEvent(ObserverKey::WAVE_COMPLETE, waveIndex);
    Sounds().PlaySound(Constant::clear_wave);
    ObjectManager::DesTroysGameOject(node());
    const auto& maps = Data<DataMap>();
    Analytics().LogEventTurnOnWaveNew(maps.GetMapIndex() + 1, maps.GetPlayStageId(), waveIndex + 1, turnCount, true);
}

std::vector<Enemy*> Wave::GetEnemyList() const {
    std::vector<Enemy*> enemies;
    for (const auto& turn : turnList) {
        for (const auto& enemy : turn->enemytList) enemies.push_back(&*enemy);
    }
    return enemies;
}

void Wave::ClearWave() {
    for (const auto& turn : std::exchange(turnList, {})) turn->ClearTurn();
    ObjectManager::DesTroysGameOject(node());
}

}  // namespace game
