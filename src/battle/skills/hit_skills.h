#pragma once

#include "battle/attacks/attack_component.h"
#include "battle/skills/skill_component.h"

// Skills that change single hits: those that the unit deals, and those that it takes.
namespace game {

/// A skill that is run for each target of the attacks in its list.
class PassiveSkill : public SkillComponent, public IAttackPassive {
public:
    std::vector<Ref<AttackComponent>> attackList;

private:
    void OnUnlock() final;
};

/// Hits one class harder.
class BreakThough final : public PassiveSkill {
public:
    ClassType classTarget = ClassType::Mighty;
    float bonusDamage = 0.5f;

    void DoPassive(GameCharacter& target, DamageData& damageData) override;
};

/// Every few turns, a hit heals the unit by a share of its damage.
class Lifesteal final : public PassiveSkill {
public:
    float lifesteal = 0.75f;
    int coolDown = 3, tick = 0;

    void DoPassive(GameCharacter& target, DamageData& damageData) override;
    void OnTurnUpdate() override;
    void OnUpdateInfo() override { ShowCount(tick, coolDown); }
};

/// Divides the hits of one class by `damageReduce`, so only a value above 1 lessens them.
class AntiRanged final : public SkillComponent {
public:
    ClassType classType = ClassType::None;
    float damageReduce = 0.5f;

    void OnBlock(DamageData& damageData) const;
};

/// Takes a share off each hit while the unit is badly hurt.
class IronConstiution final : public SkillComponent {
public:
    float hpActive = 0.35f, damageReduce = 0.7f;

    void OnTakeDamage(DamageData& damageData) const;
};

/// A chance to dodge, which the Assassin rolls.
class LightningSpeed final : public SkillComponent {
public:
    float dodgeChange = 0.3f;
};

/// A chance to stun the attacker. No kind uses it yet.
class BackAction final : public SkillComponent {
public:
    float blockChance = 0.15f;
    int stunDuration = 3;

    void OnTakeDamage(GameCharacter& attacker) const;
};

}  // namespace game
