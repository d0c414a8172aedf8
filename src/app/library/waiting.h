#pragma once

#include "app/prelude.h"

// Routines that wait and then act. Start them on a component of your choice.
namespace game {

namespace Utilities {
/// Calls back after that much game time, unless the owner's node is deactivated first.
RoutineHandle DelayCall(Component& owner, float waitTime, std::function<void()> callback);
Routine DelayRoutine(std::function<void()> callback, float waitTime);
}  // namespace Utilities

namespace Helper {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// Every `time` real seconds: ends, with `actionStop` if given, once the condition holds, and otherwise acts.
Routine StartThread(Action action, Condition conditionStop, Action actionStop, float time);
/// Acts every 0.02 seconds of game time, and ends a second before `timeToStop`.
Routine StartThread(Action action, float timeToStop, Action actionStop);
Routine StartAction(Action action, float time);
Routine StartAction(Action action, Condition condition);
/// Needs no component and cannot be cancelled.
void StartActionNoRoutine(Action action, float time);

}  // namespace Helper

namespace TrainRendererExtensions {

void Reset(Trail& trail, Component& instance);
/// Empties the trail by taking its life away for one frame.
Routine ResetTrail(Ref<Trail> trail);

}  // namespace TrainRendererExtensions

}  // namespace game
