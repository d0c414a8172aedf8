/*
 * Moves and draws two effects that keep their own state from frame to frame: loose particles and a
 * ribbon. LateFrame ages and moves what exists, drops what has outlived its life and then adds new
 * entries; Draw only reads the result. Particles are stored in the node's space and so move along
 * with it, while the ribbon's points are stored in world space and stay behind as the node moves
 * on.
 */
#include "engine/world/particles.h"

#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace engine {

namespace {

// The limit for one emitter's particles in flight; Throw drops whatever would exceed it.
constexpr int kMostParticles = 1000;

float Pick(ParticleStyle::Span span) {
    return CosmeticRandom().Range(span.min, span.max);
}

}  // namespace

// The picture is looked up only here, so a change to style.picture shows from the next Play on,
// and then also on particles already in flight.
void Particles::Play() {
    picture_ = FindPicture(style.picture);
    emitting_ = true;
    Throw(style.burst);
}

void Particles::Stop() {
    emitting_ = false;
    // Otherwise the next Play would start with a fraction earned before the stop.
    owed_ = 0;
}

void Particles::Clear() {
    particles_.clear();
}

void Particles::Enabled() {
    if (style.playWhenEnabled) Play();
}

void Particles::Disabled() {
    Stop();
    Clear();
}

void Particles::LateFrame() {
    if (particles_.empty() && !(emitting_ && style.rate > 0)) return;
    const float delta = Time::Delta(style.clock);
    // Held at zero because a long frame could otherwise turn the velocity round: with a drag of 4,
    // a delta of 0.1 keeps 0.6, but one of 0.5 would give -1.
    const float kept = std::max(0.f, 1 - style.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * kept + style.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // Removing the old before throwing the new makes room under the limit, and keeps age / life
    // below 1 for Draw.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    // Whole particles are thrown and the rest is carried over, so the rate holds at any frame
    // length: at 50 a second, a frame of 0.03 s earns 1.5, throws 1 and keeps 0.5.
    owed_ += style.rate * delta;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Throw(due);
}

void Particles::Draw(Painter& painter) const {
    if (!picture_) return;
    const float pictureSize = std::max(picture_->size().x, picture_->size().y);
    if (particles_.empty() && painter.IsLookingAhead()) {
        // So that the first burst finds its picture made.
        Affine place = Affine::Of(Vec2{0}, 0, Vec2{style.size.max / pictureSize});
        // Shifts the origin so that the centre of the picture's box, rather than its own zero
        // point, lands on the chosen position.
        place.origin = place * -picture_->box.centre();
        painter.Draw(*picture_, place, style.startColor * color, grey);
    }
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float scale = particle.size * Lerp(1.f, style.endScale, t) / pictureSize;
        Affine place = Affine::Of(particle.position, particle.rotation, Vec2{scale});
        place.origin = place * -picture_->box.centre();
        painter.Draw(*picture_, place, Lerp(style.startColor, style.endColor, t) * color, grey);
    }
}

void Particles::Throw(int count) {
    for (count = std::min(count, kMostParticles - Count()); count > 0; --count) {
        const float direction = Pick(style.direction) * kRadiansPerDegree;
        const float spin = Pick(style.spin);
        const Particle particle{.position = CosmeticRandom().InsideUnitCircle() * style.area / 2.f,
                                .velocity = Vec2{std::cos(direction), std::sin(direction)} * Pick(style.speed),
                                .size = Pick(style.size),
                                .rotation = spin == 0 ? 0 : Pick({0, 360}),
                                .spin = spin,
                                .life = Pick(style.life),
                                .age = 0};
        // Draw divides by life, so a particle without any is never stored.
        if (particle.life > 0) particles_.push_back(particle);
    }
}

void Trail::Clear() {
    points_.clear();
}

void Trail::Disabled() {
    Clear();
}

void Trail::LateFrame() {
    for (Point& point : points_) point.age += Time::Delta();
    std::erase_if(points_, [this](const Point& point) { return point.age >= life; });
    const Vec2 head = node().WorldPosition();
    // A resting node adds no points, so its ribbon shrinks away as the old ones expire, until a
    // single point is left and Draw shows nothing.
    if (points_.empty() || points_.back().position != head) points_.push_back({head, 0});
}

void Trail::Draw(Painter& painter) const {
    struct Rib {
        Vec2 left, right;
        Color color;
    };
    if (points_.size() < 2) return;
    const Affine toLocal = painter.toWorld().Inverse();
    // The ribbon's edges at one point, set square to the line between its neighbours; the two ends
    // use themselves in place of the missing neighbour. With a width of 0.08 and half the life
    // gone, each edge lies 0.02 from the middle. Coinciding neighbours give no direction, so the
    // rib collapses to a point instead of dividing by zero.
    const auto ribAt = [&](std::size_t i) -> Rib {
        const Vec2 along = points_[std::min(i + 1, points_.size() - 1)].position - points_[i ? i - 1 : 0].position;
        const float strength = 1 - points_[i].age / life, length = Length(along);
        const Vec2 across = length > 0 ? Vec2{-along.y, along.x} * (width / 2 * strength / length) : Vec2{0};
        return {toLocal * (points_[i].position + across), toLocal * (points_[i].position - across),
                color.WithAlpha(color.a * strength)};
    };

    Rib from = ribAt(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Rib to = ribAt(i);
        painter.Fill({from.left, from.right, to.right, to.left}, {from.color, from.color, to.color, to.color});
        from = to;
    }
}

}  // namespace engine
