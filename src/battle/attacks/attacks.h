#pragma once

#include "battle/attacks/attack_component.h"
#include "battle/attacks/bullets.h"

// The kinds of attack.
namespace game {

/// Hits at once.
class AttackMelee final : public AttackComponent {
public:
    void OnAttack(GameCharacter& target, DamageData& damageData) override;
};

/// Shoots; the damage lands when the shot does.
class AttackRange final : public AttackComponent {
public:
    BulletType bulletType = BulletType::normal;
    float bulletSpeed = 10;
    /// For the type `explosion` only. Other shots that burst keep their template's factor.
    float explosionDamageFactor = 0;

    void SetBulletType(BulletType type) { bulletType = type; }
    void SetExplosionDamageFactor(float factor) { explosionDamageFactor = factor; }
    void OnAttack(GameCharacter& target, DamageData& damageData) override;
};

/// An aura: allies hit harder for as long as they are within reach. Its strike does no harm.
class BuffDamage final : public AttackComponent {
public:
    float damageBuff = 1;

    void IncreaseDamgeBuff(float value);
    void OnAllianceInRange(GameCharacter& unit) override;
    void OnAllianceOutRange(GameCharacter& unit) override;

private:
    void OnLeave() override;
    bool Holds(const GameCharacter& unit) const;
    void Withdraw(GameCharacter& unit) const;

    /// Those who have the bonus now.
    std::vector<UnitHandle> allianceList_;
};

/// Heals every ally within reach by its unit's damage.
class BuffHP final : public AttackComponent {
public:
    void DoAttack() override;

private:
    std::vector<GameCharacter*> LikelyTargets() const override { return GetAllianceList(); }
};

/// Gives the player food.
class BuffStamina final : public AttackComponent {
public:
    int baseStaminaBuff = 4, staminaBuff = 0;

    void OnInit(GameCharacter& unit) override;
    void DoAttack() override;
    void UpgradeStanima(float stanimaBuffPercen);
};

/// Strikes the enemy that stands on the exarch's tile.
class ExarchAttack final : public AttackComponent {
public:
    /// From the start of the swing to the blow.
    float animTime = 0.25f;

    void DoAttack() override;

private:
    Routine Blow(UnitHandle enemy);
};

}  // namespace game
