#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/quad.h"

namespace engine {

/// Where the graphic that is being painted may show, in the window's pixels. What lies wholly outside is left out
/// before it becomes quads; the quads that cross the edge are cut by CutQuad.
class PaintClip final {
public:
    /// To `visible`, a part of the world. False when that is nothing.
    bool Set(const Rect& visible, const Affine& worldToPixel, const Rect& screen, const Rect& viewport);
    const Rect& pixels() const { return pixels_; }

    /// Whether `area`, taken to pixels by `toPixel`, has a size and, unless `wherever`, reaches into the clip.
    bool Shows(const Affine& toPixel, const Rect& area, bool wherever = false) const;

private:
    Rect pixels_;
};

/// What a quad has inside a rectangle, as quads.
struct CutQuads {
    std::array<Quad, 7> quads;
    int count = 0;

    const Quad* begin() const { return quads.data(); }
    const Quad* end() const { return quads.data() + count; }
};

/// Cuts the quad along the rectangle's edges, and keeps what lies inside. The colours and texture coordinates of new
/// corners are mixed from their neighbours'.
CutQuads CutQuad(const Quad& quad, const Rect& clip);

}  // namespace engine
