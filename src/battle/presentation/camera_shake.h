#pragma once

#include "app/prelude.h"

namespace game {

/// Jolts the camera, on whose node it sits.
class CameraShake final : public Component {
public:
    /// Replayable. Without one nothing shakes.
    Tween tweenShake;

    void DoShake() { tweenShake.Restart(); }
};

}  // namespace game
