/*
 * Maps progress from 0 to 1 onto eased values, by named formulas or by a curve through given
 * points. Only the In form of each family is written out; Out and InOut are mirrored from it. The
 * numeric order of Ease ties the enum, the family table and the name lookup together.
 */
#include "engine/async/ease.h"

#include <array>
#include <numbers>
#include <string>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
    // 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at t = 1/2.75. Each later arc
    // starts from 1 again, dips to its floor at its centre and climbs back.
    const auto arc = [t](float centre, float floor) { return 7.5625f * std::pow(t - centre / 2.75f, 2.f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// Each family is given by its In form, in the order of Ease.
struct Family {
    std::string_view name;
    float (*in)(float t);
};

// A family's position here must match its place in Ease, with three values to a family, since both
// lookups below count on it.
constexpr std::array<Family, 8> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
constexpr int kFirstOfFamilies = static_cast<int>(Ease::InSine);

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned because a formula may miss them: Elastic gives about -0.0005 at 0.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // InOutQuad is 7, less 2 is 5: 5 / 3 picks family 1, Quad, and 5 % 3 picks form 2, InOut.
    const int index = static_cast<int>(ease) - kFirstOfFamilies;
    const auto in = kFamilies[index / 3].in;
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Step") return Ease::Step;
    int value = kFirstOfFamilies;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the
            // search goes on to the right form.
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

float Curve::Evaluate(float t) const {
    if (points.empty()) return t;
    if (t <= points.front().x) return points.front().y;
    if (t >= points.back().x) return points.back().y;

    // The slope at a point runs between its two neighbours; an end point uses itself and its one
    // neighbour. With just two points the result is a straight line.
    const auto slopeAt = [this](std::size_t i) {
        const Vec2 span = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        return span.y / span.x;
    };
    // The first point later than t. The returns above guarantee that it exists and has one before
    // it, so `width` is above 0.
    const std::size_t next = std::ranges::upper_bound(points, t, {}, [](Vec2 p) { return p.x; }) - points.begin();
    const Vec2 a = points[next - 1], b = points[next];
    const float width = b.x - a.x, u = (t - a.x) / width;
    // A cubic Hermite segment.
    return Lerp(a.y, b.y, u * u * (3 - 2 * u)) +
           width * u * (1 - u) * (slopeAt(next - 1) * (1 - u) - slopeAt(next) * u);
}

}  // namespace engine
