/*
 * Provides a seeded generator and two separate streams of it, both started from the host's seed.
 */
#include "engine/core/random.h"

#include "engine/core/host.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

struct Sources {
    Rng game{GetHost().seed};
    Rng cosmetic{~GetHost().seed};
};

}  // namespace

// SplitMix64.
std::uint64_t Rng::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Rng::Value() {
    // The top 24 bits fit a float exactly, and dividing by the largest such value makes 1
    // reachable.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Value() * 360 * kRadiansPerDegree;
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Rng& Random() {
    return RunState<Sources>().game;
}

Rng& CosmeticRandom() {
    return RunState<Sources>().cosmetic;
}

}  // namespace engine
