#pragma once

#include "battle/attacks/attack_component.h"
#include "battle/skills/unlock_skills.h"

// Skills that give their unit a second, stronger attack on a slower clock.
namespace game {

/// Drives an attack of its own, which is not in the unit's list and so goes on while the unit is stunned.
template <class Base = SkillComponent>
class StrikeSkill : public Base {
public:
    Ref<AttackComponent> attack;
    int coolDown;
    /// A multiple of the unit's damage.
    float damageFactor;

    void OnInit(GameCharacter& unit) override {
        Base::OnInit(unit);
        attack->OnInit(unit);
        attack->SetCoolDown(coolDown);
        attack->SetDamageFactor(damageFactor);
    }
    void SetInfo(SkillInfo* info) final {
        Base::SetInfo(info);
        attack->skillInfo = this->skillInfo;
    }
    void OnTurnUpdate() final { attack->OnTurnUpdate(); }
    void OnUpdateInfo() final { this->ShowCount(attack->tick, coolDown); }

protected:
    StrikeSkill(int turns, float factor) : coolDown(turns), damageFactor(factor) {}

    void OnLeave() final { attack->OnDispose(); }
};

class Decimated final : public StrikeSkill<> {
public:
    Decimated() : StrikeSkill(5, 2.5f) {}
};

class FataShot : public StrikeSkill<> {
public:
    FataShot() : StrikeSkill(10, 2.8f) {}
};

class FantaAttack final : public FataShot {};

/// Its strike may stun.
class ShowTime final : public StrikeSkill<> {
public:
    float stunChance = 0.7f;
    int stunDuration = 3;

    ShowTime() : StrikeSkill(6, 2) {}

private:
    void OnUnlock() override;
};

/// Both its strike and the unit's ordinary attack weaken.
class WeakeningCurse2 final : public StrikeSkill<WeakeningCurse1> {
public:
    WeakeningCurse2() : StrikeSkill(8, 1.3f) {}

private:
    void OnUnlock() override;
};

/// Its strike is an ordinary one, after an extra hit of `damageFactor` that is larger against the badly hurt.
class CriticalHit final : public StrikeSkill<>, public IAttackPassive {
public:
    float damageExtraFactor = 1, enemyHpPercen = 0.35f;

    CriticalHit() : StrikeSkill(10, 2.5f) {}

    void OnInit(GameCharacter& unit) override;
    void DoPassive(GameCharacter& target, DamageData& damageData) override;
};

}  // namespace game
