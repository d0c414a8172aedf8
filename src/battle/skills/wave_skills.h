#pragma once

#include "battle/skills/skill_component.h"

// Skills that act when a wave starts or ends, or when the team changes.
namespace game {

/// Starts each wave with a barrier: a share of the base health of the sturdiest Fighter.
class RighteousGeneral : public SkillComponent {
public:
    float barrirerFactor = 0.12f;

    void DoSkill() override;
    void Setlock(bool locked) override;

private:
    void OnUnlock() final;
};

/// The same, but the barrier is a multiple of the unit's own damage.
class HoldFirm final : public RighteousGeneral {
public:
    void DoSkill() override { character->AddBarrire(character->damage * barrirerFactor); }
};

/// Starts each wave with a barrier on every ally within reach: a multiple of the unit's damage.
class StandFirm final : public SkillComponent {
public:
    float barrirePercen = 3;

    void DoSkill() override;

private:
    void OnUnlock() override;
};

/// Starts each wave by raising the lowest soldier one merge level, once however many have this skill.
class CutCorners final : public SkillComponent {
public:
    void DoSkill() override;

private:
    void OnUnlock() override;
};

/// Calls a free Fighter after each wave, once however many have this skill.
class DutyCall final : public SkillComponent {
public:
    void DoSkill() override;

private:
    void OnUnlock() override;
};

/// Raises the unit's damage for each soldier of its kind, itself included.
class StrongHarmony final : public SkillComponent {
public:
    float damageBuff = 0.1f;

    void DoSkill() override;

private:
    void OnUnlock() override;
    void OnLeave() override;

    int oldTotalSolider_ = 0;
};

}  // namespace game
