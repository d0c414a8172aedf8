#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
    /// In pixels from the window's top left.
    Vec2 position, uv;
    std::array<std::uint8_t, 4> rgba;
};

/// Four corners, in order around the shape.
using Quad = std::array<Vertex, 4>;

}  // namespace engine
