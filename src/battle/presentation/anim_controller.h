#pragma once

#include <string_view>

#include "app/prelude.h"

namespace game {

/// One pooled figure of a unit.
class AnimController final : public Component {
public:
    Ref<Skeleton> animation;

    /// Shows that rig at rest, whatever the figure was doing.
    void UpdateAnim(std::string_view rig, std::string_view skin);
    bool IsAniming() const { return swing_.IsRunning(); }
    void OnAttackAnim();
    /// The attack animation, timed so that its blow falls in that many seconds.
    void WindUp(float seconds);
    /// Not during an attack.
    void OnHit();
    /// A short hop.
    void OnAttack();
    /// Falls, and then goes back to its pool.
    void OnDead();
    void OnDispose() { Settle(); }

    void SetColor(Color color);
    void SetAlpha(float alpha);
    void SetSortingOrder(int sortingOrder);
    /// 1 faces right and -1 left.
    void SetFacing(float facing);

private:
    Routine Swing(float secondsToBlow);
    void PlayThenIdle(std::string_view name);
    void Settle();

    RoutineHandle swing_;
    Tween hop_;
};

}  // namespace game
