#include "engine/render/painter.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"

namespace engine {

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kFaintest = 0.5f / 255;
/// A picture within so many pixels of its rasterised size is drawn pixel for pixel.
constexpr float kSnapPixels = 0.75f;
/// What turns and glides is never in step with the pixels, and stays sharp only when it has some to spare.
constexpr float kMovingOversample = 1.2f;

/// To the nearest pixel. Layouts often land on halves, where rounding errors must not decide.
float Snap(float pixels) {
    return std::floor(pixels + 0.51f);
}

float LargestScale(const Affine& m) {
    return std::sqrt(std::max(m.x.x * m.x.x + m.x.y * m.x.y, m.y.x * m.y.x + m.y.y * m.y.y));
}

/// Takes the unit square to the rectangle.
Affine Onto(Vec2 corner, Vec2 size) {
    return {{size.x, 0}, {0, size.y}, corner};
}

/// Whether the unit square appears upright and at the size for which the region was rasterised.
bool IsPixelForPixel(const Affine& toPixel, const AtlasRegion& region) {
    return toPixel.x.y == 0 && toPixel.y.x == 0 && std::abs(std::abs(toPixel.x.x) - region.pixels.x) <= kSnapPixels &&
           std::abs(std::abs(toPixel.y.y) - region.pixels.y) <= kSnapPixels;
}

/// Lines a picture up with the screen's pixels where that makes it exact.
Affine SnapToPixels(const Affine& toPixel, const AtlasRegion& region) {
    if (!IsPixelForPixel(toPixel, region)) return toPixel;
    const Vec2 span{toPixel.x.x, toPixel.y.y};
    Vec2 corner{0}, size{0};
    for (int axis : {0, 1}) {
        // A picture that reaches its edges may be meeting another there, and must leave no gap.
        const bool reachesEdges = region.ink.min[axis] == 0 && region.ink.max[axis] == 1;
        corner[axis] = Snap(toPixel.origin[axis]);
        size[axis] = reachesEdges ? Snap(toPixel.origin[axis] + span[axis]) - corner[axis]
                                  : std::copysign(region.pixels[axis], span[axis]);
    }
    return Onto(corner, size);
}

/// The four lines that cut a nine-slice picture along one axis: where they are drawn, and where in the picture.
struct Cuts {
    std::array<float, 4> at, fraction;
};

/// `near` and `far` are the borders as fractions of the picture, which is `length` long where it is not stretched.
Cuts CutAxis(float from, float to, float near, float far, float length, float pixels) {
    near = std::round(near * pixels) / pixels;
    far = std::min(std::round(far * pixels) / pixels, 1 - near);
    const float room = std::abs(to - from), wanted = (near + far) * length;
    length = std::copysign(wanted > room ? length * room / wanted : length, to - from);
    return {{from, from + near * length, to - far * length, to}, {0, near, 1 - far, 1}};
}

}  // namespace

void Painter::PaintFrame(Reach reach) {
    const Affine worldToPixel = Screen::WorldToPixel();
    const Rect screen = Screen::WorldRect(), viewport = Screen::Viewport();
    list_.Reset(viewport);
    reach_ = reach;
    alike_.BeginFrame();
    LookAhead::Collect(reach, graphics_);

    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        if (i + 1 < graphics_.size()) graphics_[i + 1].item->PrefetchForDrawing();
        const auto& placed = graphics_[i];
        placement_ = placed.placement;
        placement_.grey = std::max(placement_.grey, placed.item->grey);
        toPixel_ = worldToPixel * placement_.toWorld;
        pixelsPerUnit_ = LargestScale(toPixel_);
        const Rect visible = LookAhead::Visible(reach, placement_.clip, screen);
        if (!clip_.Set(visible, worldToPixel, screen, viewport) || !toPixel_.IsInvertible() ||
            !std::isfinite(pixelsPerUnit_)) {
            continue;
        }
        Guarded("Draw", [&] { placed.item->Draw(*this); });
    }
}

void Painter::Fill(const Rect& area, Color color) {
    if (area.IsEmpty()) return;
    Fill({area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}},
         {color, color, color, color});
}

void Painter::Fill(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
    Quad quad;
    int leastAlpha = 255, mostAlpha = 0;
    for (int i = 0; i < 4; ++i) {
        quad[i] = {toPixel_ * corners[i], Vec2{0}, Ink(colors[i], placement_.grey)};
        leastAlpha = std::min<int>(leastAlpha, quad[i].rgba[3]);
        mostAlpha = std::max<int>(mostAlpha, quad[i].rgba[3]);
    }
    if (mostAlpha == 0) return;
    list_.AddPlain(quad, leastAlpha == 255, atlas_, clip_.pixels());
}

void Painter::Draw(const Picture& picture, const Rect& area, Color color, float grey, const Rect& source) {
    if (source.IsEmpty() || !Shows(toPixel_, area, color)) return;
    const Vec2 whole = area.size() / source.size();
    const Affine toPixel = toPixel_ * Onto(area.min - source.min * whole, whole);
    const float pixelsPerUnit = LargestScale({toPixel.x / picture.size().x, toPixel.y / picture.size().y});
    WithRegions(picture, pixelsPerUnit, color, grey, [&](const AtlasRegion& region, Rgba ink) {
        AddRegion(region, SnapToPixels(toPixel, region), source, ink);
    });
}

void Painter::Draw(const Picture& picture, const Affine& place, Color color, float grey) {
    const Affine placed = toPixel_ * place;
    if (!Shows(placed, picture.box, color)) return;
    const Affine toPixel = placed * Onto(picture.box.min, picture.size());
    WithRegions(picture, LargestScale(placed) * kMovingOversample, color, grey,
                [&](const AtlasRegion& region, Rgba ink) { AddRegion(region, toPixel, kWhole, ink); });
}

void Painter::DrawSliced(const Picture& picture, const Rect& area, Color color, float grey) {
    if (area.IsEmpty() || !Shows(toPixel_, area, color)) return;
    const Insets& slices = picture.slices;
    const Vec2 borders{slices.left + slices.right, slices.top + slices.bottom};
    const Vec2 near = Vec2{slices.left, slices.bottom} / picture.size();
    const Vec2 far = Vec2{slices.right, slices.top} / picture.size();
    float shrink = 1;
    for (int axis : {0, 1}) {
        if (borders[axis] > area.size()[axis]) shrink = std::min(shrink, area.size()[axis] / borders[axis]);
    }

    WithRegions(picture, pixelsPerUnit_ * shrink, color, grey, [&](const AtlasRegion& region, Rgba ink) {
        Affine toPixel = toPixel_;
        Rect target = area;
        Vec2 length = picture.size() * shrink;
        if (IsPixelForPixel(toPixel * Onto(Vec2{0}, length), region)) {
            const Vec2 min = toPixel * area.min, max = toPixel * area.max;
            target = {{Snap(min.x), Snap(min.y)}, {Snap(max.x), Snap(max.y)}};
            length = region.pixels;
            toPixel = {};
        }
        const Cuts x = CutAxis(target.min.x, target.max.x, near.x, far.x, length.x, region.pixels.x);
        const Cuts y = CutAxis(target.min.y, target.max.y, near.y, far.y, length.y, region.pixels.y);

        // Neighbouring patches share their corners exactly, so no seam can open between them.
        const auto corner = [&](int column, int row) -> Vertex {
            const Vec2 fraction{x.fraction[column], y.fraction[row]};
            return {toPixel * Vec2{x.at[column], y.at[row]}, region.uvMin + (region.uvMax - region.uvMin) * fraction,
                    ink};
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                list_.Add({corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                           corner(column, row + 1)},
                          region.texture, false, clip_.pixels());
            }
        }
    });
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float fontSize, Color color, float outline) {
    constexpr Rect kAnyGlyph{{-0.5f, -0.6f}, {1.7f, 1.4f}};
    Affine toPixel = toPixel_ * Onto(pen, Vec2{fontSize});
    if (!Shows(toPixel, kAnyGlyph, color)) return;
    const AtlasRegion& region = atlas_.FindGlyph(character, fontSize, outline, pixelsPerUnit_);

    // Only the baseline is put on a pixel: letters that were moved sideways would look unevenly spaced.
    if (IsPixelForPixel(toPixel, region)) {
        toPixel = Onto({toPixel.origin.x, Snap(toPixel.origin.y)},
                       {std::copysign(region.pixels.x, toPixel.x.x), std::copysign(region.pixels.y, toPixel.y.y)});
    }
    AddRegion(region, toPixel, region.ink, Ink(color, placement_.grey));
}

bool Painter::Shows(const Affine& toPixel, const Rect& area, Color color) const {
    if (color.a * placement_.alpha < kFaintest && !LookAhead::PaintsFaint(reach_)) return false;
    // While recording, nothing is left out for where it stands, as those like it may stand elsewhere.
    return clip_.Shows(toPixel, area, alike_.IsRecording());
}

Painter::Rgba Painter::Ink(Color color, float grey) const {
    if (color == mixed_.color && grey == mixed_.grey && placement_.alpha == mixed_.alpha) return mixed_.ink;
    mixed_.color = color;
    mixed_.grey = grey;
    mixed_.alpha = placement_.alpha;
    if (grey > 0) {
        const float light = Luminance(color);
        color = Lerp(color, Color{light, light, light, color.a}, Clamp01(grey));
    }
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    mixed_.ink = {byte(color.r), byte(color.g), byte(color.b), byte(color.a * placement_.alpha)};
    return mixed_.ink;
}

/// Paints the picture in colour, in grey, or with the grey one partly over the other.
template <class Paint>
void Painter::WithRegions(const Picture& picture, float pixelsPerUnit, Color color, float grey, const Paint& paint) {
    grey = Clamp01(std::max(grey, placement_.grey));
    const auto paintUnlessBlank = [&](const AtlasRegion& region, Rgba ink) {
        if (region.texture) paint(region, ink);
    };
    if (grey < 1) paintUnlessBlank(atlas_.Find(picture, pixelsPerUnit, false), Ink(color));
    if (grey > 0) paintUnlessBlank(atlas_.Find(picture, pixelsPerUnit, true), Ink(color.WithAlpha(color.a * grey), 1));
}

/// Adds what the region has of `part`, which is in the units of its ink.
void Painter::AddRegion(const AtlasRegion& region, const Affine& toPixel, const Rect& part, Rgba ink) {
    const Rect shown = part.Intersection(region.ink);
    if (shown.IsEmpty()) return;
    const Vec2 uvPerUnit = (region.uvMax - region.uvMin) / region.ink.size();
    const auto corner = [&](float x, float y) -> Vertex {
        return {toPixel * Vec2{x, y}, region.uvMin + (Vec2{x, y} - region.ink.min) * uvPerUnit, ink};
    };
    const Quad quad{corner(shown.min.x, shown.min.y), corner(shown.max.x, shown.min.y),
                    corner(shown.max.x, shown.max.y), corner(shown.min.x, shown.max.y)};
    const bool opaque = region.opaque && ink[3] == 255;
    alike_.Record(quad, region.texture, opaque);
    list_.Add(quad, region.texture, opaque, clip_.pixels());
}

}  // namespace engine
