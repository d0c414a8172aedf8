#pragma once

#include <string>
#include <vector>

#include "engine/render/graphic.h"

namespace engine {

struct Picture;

/// How an emitter throws its particles. Lengths are in canvas units; a Span is drawn at random for each particle.
struct ParticleStyle {
    struct Span {
        float min = 0, max = 0;
    };

    std::string picture;
    /// Thrown at once by Play.
    int burst = 12;
    /// Thrown every second from Play until Stop.
    float rate = 0;
    /// They start anywhere in an ellipse of this size.
    Vec2 area{0};
    Span life{0.4f, 0.7f}, speed{150, 350}, size{20, 36};
    /// Degrees anticlockwise from the right, and degrees a second.
    Span direction{0, 360}, spin{0, 0};
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    float endScale = 0.2f;
    Color startColor = kWhite, endColor = kWhite.WithAlpha(0);
    bool playWhenEnabled = false;
    Clock clock = Clock::Game;
};

/// Short-lived pictures that fly from the node, in its space. Graphic::color tints them all.
class Particles final : public Graphic {
public:
    ParticleStyle style;

    explicit Particles(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

    void Play();
    /// Lets the particles in flight finish.
    void Stop();
    void Clear();
    int Count() const { return static_cast<int>(particles_.size()); }

    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, rotation, spin, life, age;
    };

    void Throw(int count);

    const Picture* picture_ = nullptr;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
};

/// A ribbon that follows its node through the world, narrowing and fading towards its tail.
class Trail final : public Graphic {
public:
    /// In world units, and in seconds of game time.
    float width = 0.08f, life = 0.2f;

    /// Forgets the way so far, as after a jump.
    void Clear();

    void Disabled() override;
    void LateFrame() override;
    void Draw(Painter& painter) const override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    /// From the tail to the head.
    std::vector<Point> points_;
};

}  // namespace engine
