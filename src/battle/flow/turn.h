#pragma once

#include <vector>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class Enemy;
class Tile;
class Wave;
struct EnemyConfigData;
struct StageConfigData;
struct TurnConfigData;

/// Sends enemies of one kind onto the board's top row, one line-up at a time, and clears when the last has gone.
class Turn final : public Component {
public:
    static constexpr int numberColunm = 5;

    /// The enemies that it still waits for, on the board or yet to come.
    int totalEnemy = 0;
    std::vector<Ref<Enemy>> enemytList;

    void OnInit(const StageConfigData& stage, const TurnConfigData& row, const EnemyConfigData& enemyRow, Wave& wave,
                int index);
    void OnTurnUpdate();
    Enemy& SpawnEnemy(Tile& tile);
    /// An enemy beyond those of the line-up, which keeps the numbers it is given.
    Enemy& SpawnEnemy(CharacterType characterType, Tile& tile, float baseHp, float baseDamage, int mergeLevel);
    void OnEnemyDead(Enemy& enemy);
    const std::vector<Ref<Enemy>>& GetEnemyList() const { return enemytList; }
    /// Takes the turn and its enemies off the board without telling the wave.
    void ClearTurn();

private:
    void SendLineUp(int mask);
    Enemy& Place(CharacterType kind, Tile& tile, int mergeLevel);
    void CountDown();

    const StageConfigData* stageConfigData_ = nullptr;
    const TurnConfigData* turnConfigData_ = nullptr;
    const EnemyConfigData* enemyConfigData_ = nullptr;
    Ref<Wave> wave_;
    int turnIndex_ = 0, lineUpIndex_ = 0, numberEnemySpawn_ = 0;
    /// Gathered towards the next line-up.
    float time_ = 0;
};

}  // namespace game
