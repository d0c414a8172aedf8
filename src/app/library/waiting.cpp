/*
 * Routines that wait for a time or a condition and then call back. They take their callbacks by
 * value, because a routine keeps running after the call that made it has returned.
 */
#include "app/library/waiting.h"

#include "engine/core/scenes.h"
#include "engine/world/particles.h"

namespace game {

RoutineHandle Utilities::DelayCall(Component& owner, float waitTime, std::function<void()> callback) {
    return owner.StartRoutine(DelayRoutine(std::move(callback), waitTime));
}

Routine Utilities::DelayRoutine(std::function<void()> callback, float waitTime) {
    co_await Seconds(waitTime);
    callback();
}

Routine Helper::StartThread(Action action, Condition conditionStop, Action actionStop, float time) {
    while (true) {
        co_await RealSeconds(time);
        // Tested after each wait and before acting, so nothing happens in the first interval, and
        // `action` does not run once the condition holds.
        if (conditionStop()) break;
        action();
    }
    if (actionStop) actionStop();
}

Routine Helper::StartThread(Action action, float timeToStop, Action actionStop) {
    constexpr float kStep = 0.02f;
    for (float timer = kStep;; timer += kStep) {
        co_await Seconds(kStep);
        // With `timeToStop` at 2 the actions end after about one second; at 1 or less `action`
        // never runs.
        if (timer >= timeToStop - 1) break;
        action();
    }
    if (actionStop) actionStop();
}

Routine Helper::StartAction(Action action, float time) {
    return Utilities::DelayRoutine(std::move(action), time);
}

Routine Helper::StartAction(Action action, Condition condition) {
    co_await Until(condition);
    action();
}

void Helper::StartActionNoRoutine(Action action, float time) {
    After(Scenes::Root(), time, std::move(action));
}

void TrainRendererExtensions::Reset(Trail& trail, Component& instance) {
    instance.StartRoutine(ResetTrail(trail));
}

Routine TrainRendererExtensions::ResetTrail(Ref<Trail> trail) {
    // Holds the old life in the routine while the trail has none, to be put back a frame later.
    const float life = std::exchange(trail->life, 0);
    co_await NextFrame();
    // The trail may be gone after the wait, hence the check on the handle.
    if (trail) trail->life = life;
}

}  // namespace game
