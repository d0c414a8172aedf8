#pragma once

#include <vector>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class Enemy;
class Tile;
class Wave;
struct StageConfigData;
struct TurnConfig;
struct WaveConfig;

/// Runs a stage's waves one after another. Between two waves the player claims a tile and then calls the next.
class StageManager final : public Component {
public:
    const StageConfigData* stageConfigData = nullptr;
    const WaveConfig* waveConfig = nullptr;
    const TurnConfig* turnConfig = nullptr;
    std::vector<Ref<Wave>> waveList;
    /// How many waves have started.
    int currentWave = 0;
    /// From a wave's start until it is cleared.
    bool isBattle = false;

    void OnInit(const StageConfigData& stage, const WaveConfig& waves, const TurnConfig& turns);
    void StartStage();
    void StartNextWave();
    void OnTurnUpdate();
    void OnWaveClear(Wave& wave);
    void OnStageClear();

    int WaveCount() const;
    /// The merge level of the soldiers that are bought now.
    int GetSoliderLevelMerge() const;
    std::vector<Enemy*> GetEnemyList() const;
    std::vector<Enemy*> GetEnemyList(Vec2 center, float range) const;

    /// Grey every enemy, and restore them.
    void OnSelectSolider();
    void OnReleaseSolider();

    /// Adds an enemy with these numbers to the running wave. Null when no wave is running.
    Enemy* SpawnEnemy(CharacterType characterType, Tile& tileSpawn, float baseHp, float baseDamage, int mergeLevel);

private:
    void SpawnCurrentWave();
    void ClearStage();
    Routine AnnounceWave(int number);

    RoutineHandle announcement_;
};

}  // namespace game
