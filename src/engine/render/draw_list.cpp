/*
 * Gathers a frame's quads from back to front and groups neighbours with the same texture and
 * opaque flag into batches. Add drops what cannot be seen and cuts the rest to the clip before
 * Append stores it; AddPlain first chooses a texture for plain colour, then goes through Add.
 * Reset has to come before a frame's first quad, as the viewport it sets decides what is dropped.
 */
#include "engine/render/draw_list.h"

#include "engine/render/clipping.h"

namespace engine {

namespace {

/// A fill larger than this share of the screen is quicker in a batch of its own, without a texture.
constexpr float kLargeFill = 0.2f;

Rect BoundsOf(const Quad& quad) {
    const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
    return {{std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y))},
            {std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))}};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Only for such a quad are the bounds the same as the area it covers; a turned one leaves their
// corners bare, so it cannot hide everything behind it.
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
    for (const Quad& part : CutQuad(quad, clip)) Append(part, texture, opaque);
}

void DrawList::AddPlain(Quad quad, bool opaque, Atlas& atlas, const Rect& clip) {
    // The sides of the diagonal multiply to the area of an upright box: in a viewport of 1000 by
    // 500, a fill above 100000 square pixels is large.
    const Vec2 diagonal = quad[2].position - quad[0].position, screen = viewport_.size();
    if (std::abs(diagonal.x * diagonal.y) > kLargeFill * screen.x * screen.y) return Add(quad, nullptr, opaque, clip);
    const AtlasRegion& white = atlas.FindWhite(batches_.empty() ? nullptr : batches_.back().texture);
    for (Vertex& corner : quad) corner.uv = white.uvMin;
    // Passed as not opaque even if the fill is, so that it can join a blended batch, since Append
    // starts a new one whenever the flag differs.
    Add(quad, white.texture, false, clip);
}

void DrawList::Append(const Quad& quad, TextureHandle texture, bool opaque) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().opaque != opaque) {
        // Must come before the quad is stored, so that the current size is the index of the
        // batch's first quad.
        batches_.push_back({texture, opaque, static_cast<int>(quads_.size()), 0});
    }
    ++batches_.back().quadCount;
    quads_.push_back(quad);
}

}  // namespace engine
