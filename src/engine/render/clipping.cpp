/*
 * Decides what of a graphic can show, and cuts the quads that cross an edge. PaintClip holds the
 * visible area in pixels and tests whole areas against it by their bounds. CutQuad trims a quad
 * against one edge at a time as a polygon, then splits what is left into quads again.
 */
#include "engine/render/clipping.h"

#include <algorithm>

namespace engine {

namespace {

/// A quad that has been cut. Each of the four cuts adds at most two corners.
struct Polygon {
    std::array<Vertex, 16> corners;
    int count = 0;

    void Add(const Vertex& corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex mixed{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), {}};
    // Adding a half rounds to the nearest value, as the cast drops the fraction: halfway from 10
    // to 13 is 11.5, which becomes 12.
    for (int i = 0; i < 4; ++i) mixed.rgba[i] = static_cast<std::uint8_t>(Lerp<float>(a.rgba[i], b.rgba[i], t) + 0.5f);
    return mixed;
}

/// Keeps what lies on the `side` (1 above, -1 below) of `limit` along an axis.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vertex &from = polygon.corners[i], &to = polygon.corners[(i + 1) % polygon.count];
        const float a = (from.position[axis] - limit) * side, b = (to.position[axis] - limit) * side;
        if (a >= 0) kept.Add(from);
        // The edge crosses the limit only if the signs differ; with a = 3 and b = -1 the new
        // corner lies 3/4 of the way along. A corner exactly on the limit gives zero and is not
        // added twice.
        if (a * b < 0) kept.Add(Between(from, to, a / (a - b)));
    }
    return kept;
}

}  // namespace

bool PaintClip::Set(const Rect& visible, const Affine& worldToPixel, const Rect& screen, const Rect& viewport) {
    if (visible.IsEmpty()) return false;
    pixels_ = visible == screen ? viewport : worldToPixel.Bounds(visible);
    return true;
}

bool PaintClip::Shows(const Affine& toPixel, const Rect& area, bool wherever) const {
    const Vec2 size = area.size();
    // The size of the upright box around the area once it is turned and scaled.
    const Vec2 extent{std::abs(toPixel.x.x * size.x) + std::abs(toPixel.y.x * size.y),
                      std::abs(toPixel.x.y * size.x) + std::abs(toPixel.y.y * size.y)};
    return extent.x > 0 && extent.y > 0 &&
           (wherever || Rect::Around(toPixel * area.centre(), extent).Overlaps(pixels_));
}

CutQuads CutQuad(const Quad& quad, const Rect& clip) {
    Polygon polygon;
    for (const Vertex& corner : quad) polygon.Add(corner);
    for (int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);

    CutQuads cut;
    const auto& corners = polygon.corners;
    // A fan from corner 0, two triangles to a quad: five corners give 0-1-2-3 and 0-3-4-4, the
    // last one repeated to fill up. Fewer than three corners give nothing.
    for (int i = 1; i + 1 < polygon.count; i += 2) {
        cut.quads[cut.count++] = {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]};
    }
    return cut;
}

}  // namespace engine
