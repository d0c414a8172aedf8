#pragma once

#include "engine/core/input.h"

/// The steps of a frame, which only Engine takes.
namespace engine::detail {

void AdvanceTime(float seconds);
/// Whether another fixed step is due in this frame; if so, it counts as taken.
bool TakeFixedStep();

void SetScreenPixels(Vec2 pixels);

void QueueTouch(TouchPhase phase, Vec2 pixel);
void QueueKey(Key key, bool down);
void QueueText(std::string_view text);
void QueueWheel(float notches, Vec2 pixel);
void CancelTouch();
void BeginInputFrame();

void RunTimers();
void RunRoutines();
void RunTweens();
void RunEndOfFrameRoutines();
/// Frees the frames of every routine, while the components that they refer to are still there.
void DropRoutines();

void RunSceneLoad();

}  // namespace engine::detail
