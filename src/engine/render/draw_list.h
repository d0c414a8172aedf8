#pragma once

#include <array>
#include <vector>

#include "engine/render/atlas.h"

namespace engine {

struct Vertex {
    /// In pixels from the window's top left.
    Vec2 position, uv;
    std::array<std::uint8_t, 4> rgba;
};

/// Four corners, in order around the shape.
using Quad = std::array<Vertex, 4>;

/// One frame as quads from back to front, in runs that each take one draw call. Quads are clipped here, so that
/// clipping never ends a run.
class DrawList final {
public:
    struct Batch {
        TextureHandle texture;
        /// It needs no blending.
        bool opaque;
        int firstQuad, quadCount;
    };

    void Reset(const Rect& viewport);
    void Add(const Quad& quad, TextureHandle texture, bool opaque, const Rect& clip);

    const Rect& viewport() const { return viewport_; }
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void AddClipped(const Quad& quad, TextureHandle texture, bool opaque, const Rect& clip);
    void Append(const Quad& quad, TextureHandle texture, bool opaque);

    Rect viewport_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
};

}  // namespace engine
