#pragma once

#include "app/prelude.h"

namespace game {

/// The battle's fixed numbers. Times are in seconds of game time and lengths in world units.
class GameConfig final : public Component {
public:
    /// The time between two ticks.
    float turnTime = 1;
    int baseStaminaEnemy = 5;
    float cellSize = 0.9f;

    // Sorting orders. The highest is that of a held unit.
    int bgLayer = -20, tileLayer = -10, characterLayer = 0, bulletLayer = 10, uiLayer = 20, highestlayer = 30;

    /// The length of a unit's scale punch.
    float normalVibraTime = 0.3f;
    /// The length of an enemy's step.
    float moveTime = 0.075f;
    /// From an attack's tick to its strike.
    float timeDelayAttack = 0.35f;
    float timeAttack = 0.1f, attackAnimHeght = 0.25f;
    Vec2 enemyMoveScale{0.75f, 1.1f};

    int maxMergeLevel = 50;
    /// The time scale while a soldier or a card is held.
    float timeSlow = 0.1f;
    /// From this much food on, no more is added.
    int maxStamina = 300;

    void OnCellSizeUpdate();
};

/// The nodes under which the battle's objects are spawned. All lie at the world's origin.
class GameLocation final : public Component {
public:
    Ref<Node> playerLocation, stageLocation, bulletLocation, effectLocation;
};

namespace GameFormular {

/// The food for killing an enemy of that merge level.
constexpr int GetStaminaKillEnemy(int levelmerge, int baseValue) {
    return baseValue + levelmerge / 2 + levelmerge * (levelmerge - 1) / 2;
}

}  // namespace GameFormular

}  // namespace game
