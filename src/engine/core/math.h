#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

/// The interface is laid out on a canvas of at least this size, with y pointing up.
inline constexpr Vec2 kCanvasSize{1080, 1920};
inline constexpr float kCanvasPerWorld = 180;
inline constexpr float kWorldPerCanvas = 1 / kCanvasPerWorld;
inline constexpr float kRadiansPerDegree = 3.14159265f / 180;

/// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    /// The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1}) {
        return degrees == 0 ? Affine{{scale.x, 0}, {0, scale.y}, position} : Turned(position, degrees, scale);
    }

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }
    bool IsInvertible() const { return x.x * y.y != y.x * x.y; }
    /// A transform that flattens the plane has no inverse; it gives one that takes every point to the origin.
    Affine Inverse() const;
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;

private:
    static Affine Turned(Vec2 position, float degrees, Vec2 scale);
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
