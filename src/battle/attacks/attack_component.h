#pragma once

#include <memory>
#include <vector>

#include "battle/units/game_character.h"

namespace game {

class AttackInfo;
class FindTarget;
class SkillInfo;

/// The status effects that an attack or a shot hands to whatever it hits.
using AffectList = std::vector<std::shared_ptr<const AffectBase>>;

/// A hook that an attack runs for each of its targets, just before the blow.
class IAttackPassive {
public:
    virtual void DoPassive(GameCharacter& target, DamageData& damageData) = 0;

protected:
    ~IAttackPassive() = default;
};

/// Counts the turns, and a moment after each turn on which it is due strikes random enemies within its finders' reach.
/// An attack that finds nobody stays due.
class AttackComponent : public CharacterComponent {
public:
    AffectList affectList;
    /// Skills of the same unit, which last as long as the attack does.
    std::vector<IAttackPassive*> passiveList;
    std::vector<Ref<FindTarget>> findList;
    /// In turns.
    int coolDown = 1, tick = 0;
    int numberTarget = 1;
    float damageFactor = 1;
    /// From the turn to the strike, in seconds.
    float timeDelayAttack = 0;
    /// The icons of the unit's card that show this attack's countdown.
    Ref<AttackInfo> attackInfo;
    Ref<SkillInfo> skillInfo;

    void OnInit(GameCharacter& unit) override;
    void OnTurnUpdate() override;
    void OnUpdateInfo();

    /// The strike, and its blow on one target.
    virtual void DoAttack();
    virtual void OnAttack(GameCharacter& target, DamageData& damageData);

    virtual void OnEnemyInRange(GameCharacter& /*unit*/) {}
    virtual void OnEnemyOutRange(GameCharacter& /*unit*/) {}
    virtual void OnAllianceInRange(GameCharacter& /*unit*/) {}
    virtual void OnAllianceOutRange(GameCharacter& /*unit*/) {}

    std::vector<GameCharacter*> GetEnemyList() const;
    std::vector<GameCharacter*> GetAllianceList() const;
    std::vector<Tile*> GetRangeList(const Tile& center) const;

    void AddAffect(std::shared_ptr<const AffectBase> affect) { affectList.push_back(std::move(affect)); }
    void RemoveAffect(const std::shared_ptr<const AffectBase>& affect) { std::erase(affectList, affect); }
    void AddPassive(IAttackPassive& passive) { passiveList.push_back(&passive); }
    void RemovePassive(IAttackPassive& passive) { std::erase(passiveList, &passive); }
    void SetCoolDown(int turns) { coolDown = turns; }
    void SetNumberTarget(int count) { numberTarget = count; }
    void SetDamageFactor(float factor) { damageFactor = factor; }
    /// Runs the cover of the attack's icon down over that much game time.
    Routine IAttackCooldown(float duration);
    float GetDamage() const { return character->damage * damageFactor; }

    void Disabled() override;

protected:
    void OnLeave() override;
    /// Whom the coming strike is likely to reach. With nobody, the figures do not wind up.
    virtual std::vector<GameCharacter*> LikelyTargets() const;
    void RestartCount();

private:
    Routine Strike();
    Routine WindUp();
    /// The exarch, for an enemy that stands at his gate.
    GameCharacter* ExarchInReach() const;
};

}  // namespace game
