#pragma once

#include <vector>

#include "app/prelude.h"

namespace game {

class Enemy;
class StageManager;
class Turn;
struct StageConfigData;
struct TurnConfig;
struct WaveConfigData;

/// A set of turns that run side by side. It is cleared when all of them are.
class Wave final : public Component {
public:
    /// The turns that have not cleared yet.
    std::vector<Ref<Turn>> turnList;
    /// The wave's place in its stage, from 0.
    int waveIndex = 0;
    /// The ticks since its first enemies came.
    int turnCount = 0;

    void OnInit(const StageConfigData& stage, const WaveConfigData& row, const TurnConfig& turns, StageManager& manager,
                int index);
    void StartTurn();
    void OnTurnUpdate();
    void OnTurnClear(Turn& turn);
    void OnFirstTurnStart() { isTurnStart_ = true; }
    std::vector<Enemy*> GetEnemyList() const;
    /// Takes the wave off the board without its counting as cleared.
    void ClearWave();

private:
    const StageConfigData* stageConfigData_ = nullptr;
    const WaveConfigData* waveConfigData_ = nullptr;
    const TurnConfig* turnConfig_ = nullptr;
    Ref<StageManager> stageManager_;
    bool isTurnStart_ = false;
};

}  // namespace game
