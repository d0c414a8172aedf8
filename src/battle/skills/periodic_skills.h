#pragma once

#include "battle/skills/skill_component.h"

// Skills with a clock of their own, which counts turns.
namespace game {

class ActiveSkillItem;
class FindTarget;

/// Is cast on a random one of its candidates whenever it is due. With none, it stays due.
class PeriodicSkill : public SkillComponent {
public:
    int coolDown, tick = 0;

    void OnTurnUpdate() final;
    void DoSkill() override;
    void OnUpdateInfo() final { ShowCount(tick, coolDown); }

protected:
    explicit PeriodicSkill(int turns) : coolDown(turns) {}

    virtual std::vector<GameCharacter*> Candidates() const = 0;
    virtual void CastOn(GameCharacter& target) = 0;
};

/// Heals one unit of its side, anywhere on the board, and raises its damage for a while.
class ChorusOfLife final : public PeriodicSkill {
public:
    /// A multiple of the target's full health.
    float hpBuff = 2;
    float damageBuff = 0.7f;
    int duration = 5;

    ChorusOfLife() : PeriodicSkill(6) {}

private:
    std::vector<GameCharacter*> Candidates() const override;
    void CastOn(GameCharacter& target) override;
};

/// Brings an enemy within the reach of the unit's attack over to the unit's side.
class Dazzling final : public PeriodicSkill {
public:
    Dazzling() : PeriodicSkill(7) {}

private:
    std::vector<GameCharacter*> Candidates() const override;
    void CastOn(GameCharacter& target) override;
};

/// Turns an enemy into a sheep for a while.
class Polymorph final : public PeriodicSkill {
public:
    std::vector<Ref<FindTarget>> findList;
    int duration = 3;

    Polymorph() : PeriodicSkill(8) {}

    void OnInit(GameCharacter& unit) override;
    void DoSkill() override;
    std::vector<GameCharacter*> GetEnemyList() const;

private:
    std::vector<GameCharacter*> Candidates() const override { return GetEnemyList(); }
    void CastOn(GameCharacter& target) override;
};

/// Fills up, and then gives food when the player presses its button.
class MaterialSupply final : public SkillComponent {
public:
    int coolDown = 40, tick = 0;
    /// The food, as a multiple of the unit's full health. Between waves it is doubled.
    float staminaFactor = 0.5f;
    Ref<ActiveSkillItem> item;

    /// The storage is full.
    bool IsMax() const;
    void OnTurnUpdate() override;
    void DoSkill() override;
    void OnReset() override;
    void OnUpdateInfo() override { ShowCount(tick, coolDown); }

    void Frame() override;

private:
    void OnUnlock() override;

    /// It became ready while the storage was full, so its button is still grey.
    bool waitsForRoom_ = false;
};

}  // namespace game
