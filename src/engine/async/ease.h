#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 at t = 0 and exactly 1 at t = 1.
float Evaluate(Ease ease, float t);
std::optional<Ease> EaseNamed(std::string_view name);

/// A smooth line through (time, value) points given in order of time, and level beyond its ends.
struct Curve {
    std::vector<Vec2> points;

    float Evaluate(float t) const;
};

}  // namespace engine
