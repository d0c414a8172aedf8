#pragma once

#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/quad.h"

namespace engine {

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
    /// Plain colour, whose texture coordinates are to be filled in. A large one is drawn without a texture, in a
    /// batch of its own; a small one on the white spot of the last batch's texture, where it has one, to join it.
    void AddPlain(Quad quad, bool opaque, Atlas& atlas, const Rect& clip);

    const Rect& viewport() const { return viewport_; }
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void Append(const Quad& quad, TextureHandle texture, bool opaque);

    Rect viewport_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
};

}  // namespace engine
