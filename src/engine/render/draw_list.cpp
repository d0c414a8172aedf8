#include "engine/render/draw_list.h"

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
        if (a * b < 0) kept.Add(Between(from, to, a / (a - b)));
    }
    return kept;
}

Rect BoundsOf(const Quad& quad) {
    const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
    return {{std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y))},
            {std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))}};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool IsUprightBox(const Quad& quad) {
    const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
    return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
}

}  // namespace

void DrawList::Reset(const Rect& viewport) {
    viewport_ = viewport;
    quads_.clear();
    batches_.clear();
}

void DrawList::Add(const Quad& quad, TextureHandle texture, bool opaque, const Rect& clip) {
    const Rect bounds = BoundsOf(quad);
    const Rect shown = bounds.Intersection(clip);
    if (shown.IsEmpty() || !shown.Overlaps(viewport_)) return;

    // Nothing behind a backdrop that fills the screen is worth drawing.
    if (opaque && IsUprightBox(quad) && Encloses(shown, viewport_)) Reset(viewport_);

    if (shown == bounds) return Append(quad, texture, opaque);
    AddClipped(quad, texture, opaque, clip);
}

void DrawList::AddClipped(const Quad& quad, TextureHandle texture, bool opaque, const Rect& clip) {
    Polygon polygon;
    for (const Vertex& corner : quad) polygon.Add(corner);
    for (int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);

    const auto& corners = polygon.corners;
    for (int i = 1; i + 1 < polygon.count; i += 2) {
        Append({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]}, texture, opaque);
    }
}

void DrawList::Append(const Quad& quad, TextureHandle texture, bool opaque) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().opaque != opaque) {
        batches_.push_back({texture, opaque, static_cast<int>(quads_.size()), 0});
    }
    ++batches_.back().quadCount;
    quads_.push_back(quad);
}

}  // namespace engine
