#pragma once

#include <string_view>

#include "app/prelude.h"

namespace game {

class AttackComponent;
class SkillComponent;

/// An icon on the unit's card, under a cover that shrinks as the cooldown runs out.
class CooldownIcon : public Component {
public:
    Ref<Image> imgIcon, imgCoolDown;

    void UpdateCooldown(float fillAmount);
    /// Runs the cover down once, frame by frame, whatever the game's speed.
    void StartCoolDown(float duration);
    bool IsUpdateCooldown() const { return sweep_.IsRunning(); }

protected:
    /// A cooldown of one turn has no steps to show, so it gets a sweep instead, when `maySweep`.
    void ShowCount(int tick, int countDown, bool maySweep);
    /// Ends the sweep of what the icon showed before.
    void StopSweep() const { sweep_.Stop(); }

private:
    RoutineHandle sweep_;
};

/// Gives `show` a fill that falls from 1 to 0, by one fixed step of `duration` in each frame.
Routine SweepCover(float duration, std::function<void(float)> show);

/// The icon of one of a unit's skills.
class SkillInfo final : public CooldownIcon {
public:
    Ref<Image> imgBg;
    Ref<SkillComponent> skill;

    void SetSkillIcon(std::string_view sprite);
    void SetBg(std::string_view sprite);
    void SetLock(bool isUnlok);
    void SetSkill(SkillComponent& shown);
    void OnUpdateCoolDown(int tick, int countDown) { ShowCount(tick, countDown, tick <= countDown); }
    void OnHide();
};

/// The icon of a unit's ordinary attack.
class AttackInfo final : public CooldownIcon {
public:
    Ref<AttackComponent> attack;

    void SetSkillIcon(std::string_view sprite);
    void SetAttack(AttackComponent& shown);
    void OnUpdateCoolDown(int tick, int countDown) { ShowCount(tick, countDown, tick < countDown); }
    void OnHide();
};

}  // namespace game
