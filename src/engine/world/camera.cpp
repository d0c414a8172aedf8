/*
 * Points the screen at its node when enabled and in LateFrame, then back at the origin when
 * disabled.
 */
#include "engine/world/camera.h"

#include "engine/core/screen.h"

namespace engine {

void Camera::Enabled() {
    LateFrame();
}

void Camera::LateFrame() {
    Screen::LookAt(node().WorldPosition());
}

void Camera::Disabled() {
    Screen::LookAt(Vec2{0});
}

}  // namespace engine
