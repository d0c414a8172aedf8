#pragma once

#include "battle/units/game_character.h"

namespace game {

class Turn;
struct EnemyConfigData;
struct StageConfigData;

/// A unit that walks down the board towards the exarch, and pays food when it is killed.
class Enemy : public GameCharacter {
public:
    /// The turn that sent it, and waits for it to go.
    Ref<Turn> turn;

    virtual void OnInit(const StageConfigData& stageConfigData, const EnemyConfigData& enemyConfigData, Turn& sender,
                        int levelMerge);
    void ApplyData(const StageConfigData& stageConfigData, const EnemyConfigData& enemyConfigData);
    /// For a soldier that has changed sides and keeps its own numbers.
    void ApplyData(float startHp, float startDamage, int levelMerge);
    void OnLeaveTile();
    void OnReachTile();

    bool IsEnemy() const final { return true; }
    void TakeDamage(DamageData& damageData) override;
    void OnDead() override;
    void OnDispose() override;
    void SetMove(bool flag) override;

private:
    void Depart();
};

/// A behaviour that only enemies have.
class EnemyComponent : public CharacterComponent {
public:
    Ref<Enemy> enemy;

    void OnInit(GameCharacter& unit) override;
};

/// Takes one step along the route in each turn in which the way is free.
class EnemyMove final : public EnemyComponent {
public:
    bool FindNextTarget();
    void OnTurnUpdate() override;

private:
    Routine IMoving();
};

}  // namespace game
