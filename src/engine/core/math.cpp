/*
 * Holds the parts of Affine that need trigonometry, a determinant or absolute sizes.
 */
#include "engine/core/math.h"

namespace engine {

Affine Affine::Turned(Vec2 position, float degrees, Vec2 scale) {
    const float cos = std::cos(degrees * kRadiansPerDegree), sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {Vec2{0}, Vec2{0}, Vec2{0}};
    const float determinant = x.x * y.y - y.x * x.y;
    // The origin is still zero here, so the next line applies only the linear part to the old
    // origin.
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -(inverse * origin);
    return inverse;
}

// A 4 by 2 rectangle turned by 90 degrees gives a 2 by 4 box.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::Around(*this * rect.centre(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

}  // namespace engine
