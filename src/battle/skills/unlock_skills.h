#pragma once

#include "battle/skills/skill_component.h"

// Skills that change their unit, its attacks or the prices once, when they unlock.
namespace game {

class AttackComponent;
class FindTarget;

/// Raises the unit's damage.
class Empowering final : public SkillComponent {
public:
    float damageBonus = 0.3f;

private:
    void OnUnlock() override { character->AddDamage(damageBonus); }
};

/// Raises the unit's damage for each of its merge levels.
class WorthPaying final : public SkillComponent {
public:
    float damageIncrease = 0.2f;

    void OnMerge() { character->AddDamage(damageIncrease); }

private:
    void OnUnlock() override { character->AddDamage(damageIncrease * static_cast<float>(character->mergeLevel)); }
};

/// Strengthens the unit's aura.
class CheerUp final : public SkillComponent {
public:
    float damageBuff = 0.3f;

private:
    void OnUnlock() override;
};

/// Lets an attack strike several targets at once.
class QuickReload final : public SkillComponent {
public:
    int numberTarget = 2;
    Ref<AttackComponent> attack;

private:
    void OnUnlock() override;
};

/// Lengthens the reach of some finders sideways, and of some along the column.
class HighTower final : public SkillComponent {
public:
    int sizeExtra = 1;
    std::vector<Ref<FindTarget>> findXTargetlist, findYTargetlist;

    void DoSkill() override;

private:
    void OnUnlock() override { DoSkill(); }
};

/// Makes the unit's shots burst.
class WideRange final : public SkillComponent {
public:
    float explosionDamageFactor = 0.5f;

private:
    void OnUnlock() override;
};

/// The unit's ordinary attack weakens what it hits.
class WeakeningCurse1 : public SkillComponent {
public:
    int duration = 3;
    float damageReduce = 0.15f;

protected:
    void OnUnlock() override;
    void Curse(AttackComponent& cursed) const;
};

/// Soldiers are cheaper while any unit with this skill is on the board.
class FoodManagerment final : public SkillComponent {
public:
    float salePercen = 0.2f;

private:
    void OnUnlock() override;
    void OnLeave() override;
};

/// Each merge makes the unit's food pulse larger.
class NewMethod final : public SkillComponent {
public:
    float stanimaBuffPercen = 0.5f;

    void OnMerge();
};

}  // namespace game
