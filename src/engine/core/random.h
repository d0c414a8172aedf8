#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A seeded random source that gives the same numbers on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state_(seed) {}

    /// From 0 to 1, both included.
    float Value();
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

    /// Throws when there is nothing to pick.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The source for everything that decides the game.
Rng& Random();
/// The source for sparks, pitch and the like, so that changing an effect never changes an outcome.
Rng& CosmeticRandom();

}  // namespace engine
