#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Object;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Back, Backspace, Enter, A };

/// The first finger, or the left mouse button.
struct Touch {
    TouchPhase phase;
    /// In the world.
    Vec2 position;
};

/// This frame's input. A touch has one phase a frame: events that come faster wait for the frames that follow.
namespace Input {

std::optional<Touch> CurrentTouch();
/// Where the finger is, or last was, in the world.
Vec2 PointerPosition();
bool KeyPressed(Key key, const Object* reader = nullptr);
bool KeyReleased(Key key, const Object* reader = nullptr);
/// For as long as `reader` lives, keys are reported only to those who ask in its name.
void CaptureKeys(const Object& reader);
const std::string& TypedText();
/// Notches of the mouse wheel, positive away from the player.
float Wheel();

}  // namespace Input

}  // namespace engine
