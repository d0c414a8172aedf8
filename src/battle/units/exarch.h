#pragma once

#include "battle/units/game_character.h"

namespace game {

struct ExarchConfigData;
struct ExarchSaveData;

/// The hero on the wall. When he falls the stage is lost.
class Exarch : public GameCharacter {
public:
    /// The tile that he guards, but does not stand on.
    Ref<Tile> exarchTile;
    bool isImmortal = false;

    virtual void OnInit(const ExarchConfigData& dataConfig, const ExarchSaveData& dataSave);
    virtual void ApplyData(const ExarchConfigData& dataConfig, const ExarchSaveData& dataSave);
    /// All the hits of one frame give one shake.
    virtual void DoShake();

    void OnDead() override;
    bool CanMerge(const GameCharacter& /*other*/) const override { return false; }
    using GameCharacter::CanMerge;

private:
    Routine ShakeAfterFrame();

    RoutineHandle shake_;
};

/// Every hit costs him the same, however hard it is.
class Leroy final : public Exarch {
public:
    static constexpr float kHpPerHit = 10;

    void OnInit(const ExarchConfigData& dataConfig, const ExarchSaveData& dataSave) override;
    void TakeDamage(DamageData& damageData) override;
    void OnAttack() override;

private:
    void AnnounceHp() const;
};

}  // namespace game
