/*
 * Keeps nodes moving and describes particle effects. Bob, Pulse, Sway and Spin each add a Motion,
 * which pairs a function of time with a way to apply its change since the last frame. Since only
 * changes are applied, several motions can share a node, and other code can shift it meanwhile.
 * The Burst functions only return styles, which a caller can hand to Emitter.
 */
#include "scenes/kit/ornaments.h"

#include "scenes/kit/kit.h"

namespace game::kit {

namespace {

/// Follows a function of time, and hands on only its changes, so that it adds to whatever else moves the node.
class Motion final : public Component {
public:
    // `value` should give 0 at second 0. `last_` starts at 0, so anything else would make the node
    // jump on its first frame.
    Motion(std::function<float(float seconds)> value, std::function<void(float before, float now)> apply)
        : value_(std::move(value)), apply_(std::move(apply)) {}

    void LateFrame() override {
        seconds_ += Time::Delta(Clock::Real);
        const float now = value_(static_cast<float>(seconds_));
        // Stores the new value and passes the old one. If a Bob goes from 5 to 7, the node moves
        // by 2, wherever it is by then.
        apply_(std::exchange(last_, now), now);
    }

private:
    std::function<float(float)> value_;
    std::function<void(float, float)> apply_;
    // A double, because a float sum loses part of each small frame step once it has grown large.
    double seconds_ = 0;
    float last_ = 0;
};

auto Wave(float amplitude, float period) {
    // Starts at 0 and swings to `amplitude` on both sides. With 12 and a period of 1.8, second
    // 0.45 is a quarter of the way, 90 degrees, and gives the full 12.
    return [=](float seconds) { return amplitude * std::sin(seconds / period * 360 * kRadiansPerDegree); };
}

auto AddTo(float& field) {
    // Holds a reference, so the field must outlive the Motion. The callers here pass a field of
    // the very node that carries it.
    return [&field](float before, float now) { field += now - before; };
}

}  // namespace

Node& Bob(Node& node, float height, float period) {
    return node.Add<Motion>(Wave(height, period), AddTo(node.position.y)).node();
}

Node& Pulse(Node& node, float amount, float period) {
    // Divides the old factor out before putting the new one in, so the node's own scale is kept: a
    // scale of 2 becomes 2.12 at 0.06 and 2 again at 0. An amount of 1 or more would bring the
    // divisor to zero.
    const auto rescale = [&node](float before, float now) { node.scale *= (1 + now) / (1 + before); };
    return node.Add<Motion>(Wave(amount, period), rescale).node();
}

Node& Sway(Node& node, float degrees, float period) {
    return node.Add<Motion>(Wave(degrees, period), AddTo(node.rotation)).node();
}

Node& Spin(Node& node, float degreesPerSecond) {
    // Wrapping keeps the angle small however long it runs. A step from 359 to 1 hands on -358,
    // which leaves the node facing the same way as +2 would.
    const auto angle = [=](float seconds) { return std::fmod(seconds * degreesPerSecond, 360.f); };
    return node.Add<Motion>(angle, AddTo(node.rotation)).node();
}

Node& Rays(Node& parent, const Box& box, Color color) {
    // A full turn takes about 26 seconds.
    return Spin(Picture(parent, "Rays", box.OrSized({600, 600}), "ui/rays", color).node(), -14);
}

Image& Glow(Node& parent, const Box& box, Color color) {
    return Picture(parent, "Glow", box.OrSized({400, 400}), "ui/glow", color);
}

Particles& Sparkles(Node& parent, const Box& box) {
    const Box area = box.OrSized({300, 300});
    auto& sparkles = Emitter(parent, "Sparkles", area,
                             {.picture = "ui/sparkle",
                              .burst = 0,
                              .rate = 5,
                              .life = {0.6f, 1.1f},
                              .speed = {5, 25},
                              .size = {28, 58},
                              .spin = {-90, 90},
                              .playWhenEnabled = true,
                              .clock = Clock::Real});
    // Taken from the node once it is placed, since the size in `area` is not the real one when the
    // box is stretched.
    sparkles.style.area = sparkles.node().LocalRect().size();
    return sparkles;
}

Node& Spinner(Node& parent, std::string name, const Box& box) {
    return Spin(Picture(parent, std::move(name), box, "ui/spinner").node(), -300);
}

Particles& Emitter(Node& parent, std::string name, const Box& box, ParticleStyle style) {
    return Group(parent, std::move(name), box).Add<Particles>(std::move(style));
}

ParticleStyle Burst::Stars(Color color) {
    return {.picture = "effects/star",
            .burst = 14,
            .life = {0.5f, 0.9f},
            .speed = {250, 620},
            .size = {30, 58},
            .spin = {-240, 240},
            .drag = 0.9f,
            .startColor = color,
            .endColor = color.WithAlpha(0),
            .clock = Clock::Real};
}

// The directions spread 50 degrees to either side of 90, against the gravity, so the pieces fly up
// before they fall.
ParticleStyle Burst::Confetti() {
    return {.picture = "effects/confetti",
            .burst = 40,
            .area = {300, 60},
            .life = {1.2f, 2},
            .speed = {500, 1200},
            .size = {40, 70},
            .direction = {40, 140},
            .spin = {-420, 420},
            .gravity = {0, -1100},
            .drag = 0.6f,
            .endScale = 0.8f,
            .clock = Clock::Real};
}

// Narrower than the confetti, 40 degrees to either side of 90, and with a stronger pull, so the
// coins drop back sooner.
ParticleStyle Burst::Coins(std::string picture) {
    return {.picture = std::move(picture),
            .burst = 10,
            .life = {0.6f, 0.9f},
            .speed = {380, 720},
            .size = {40, 60},
            .direction = {50, 130},
            .spin = {-200, 200},
            .gravity = {0, -1700},
            .endScale = 0.5f,
            .endColor = kWhite,
            .clock = Clock::Real};
}

// Puffs grow to 1.5 times their size while they fade. The end colour is the same sand at no
// opacity, so the hue does not shift on the way.
ParticleStyle Burst::Dust() {
    return {.picture = "effects/puff",
            .burst = 10,
            .area = {160, 30},
            .speed = {60, 190},
            .size = {50, 90},
            .direction = {0, 180},
            .drag = 0.8f,
            .endScale = 1.5f,
            .startColor = Palette::Sand,
            .endColor = Palette::Sand.WithAlpha(0),
            .clock = Clock::Real};
}

}  // namespace game::kit
