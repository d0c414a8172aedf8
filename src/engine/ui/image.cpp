/*
 * Draws a picture, or a plain colour, into the painter's rectangle. Draw first cuts that rectangle
 * to a window by fillAmount, then takes one of four ways: nine-slice, tiled, dissolving or plain.
 * All but the nine-slice end in DrawPart, which clips to the window, so filling uncovers the
 * picture without squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace engine {

namespace {

constexpr int kDissolveCells = 48;

/// When a point of a picture, given in fractions, dissolves: from 0 to 1, in rounded patches.
float DissolveMoment(Vec2 at) {
    // The blobs stay within 2 either way, so they add at most 0.34 and the height at most 0.16,
    // which keeps the result between 0 and 1. The top tends to go before the bottom.
    const float blobs = std::sin(at.x * 17 + 2 * std::sin(at.y * 9)) + std::sin(at.y * 19 + 2 * std::sin(at.x * 11));
    return 0.5f + blobs * 0.17f + (0.5f - at.y) * 0.32f;
}

/// The least that a nine-slice picture can be filled to with its ends still round.
float LeastFill(const Insets& slices, Vec2 size, Image::FillFrom from) {
    const bool isLevel = from == Image::FillFrom::Left || from == Image::FillFrom::Right;
    // Slices of 20 and 20 in a width of 200 give 0.2.
    return Clamp01(isLevel ? (slices.left + slices.right) / size.x : (slices.top + slices.bottom) / size.y);
}

/// Where the whole picture lies when it is fitted to the rectangle.
Rect Fitted(const Picture& picture, const Rect& rect, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return rect;
    const Vec2 ratio = rect.size() / picture.size();
    // A picture of 100 by 50 in a square of 200 has ratios 2 and 4: Cover takes 4 and overhangs at
    // 400 by 200, otherwise 2 leaves it whole at 200 by 100.
    const float scale = fit == Image::Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(rect.centre(), picture.size() * scale);
}

Rect Filled(const Rect& rect, Image::FillFrom from, float amount) {
    switch (from) {
        case Image::FillFrom::Left: return {rect.min, rect.At({amount, 1})};
        // The named side stays put: 0.25 from the right covers 0.75 to 1.
        case Image::FillFrom::Right: return {rect.At({1 - amount, 0}), rect.max};
        case Image::FillFrom::Bottom: return {rect.min, rect.At({1, amount})};
        case Image::FillFrom::Top: return {rect.At({0, 1 - amount}), rect.max};
    }
    return rect;
}

}  // namespace

Image::Image(std::string_view picture) : picture_(FindPicture(picture)) {}

void Image::SetPicture(std::string_view name) {
    picture_ = FindPicture(name);
}

void Image::SetNativeSize() {
    if (picture_) node().size = picture_->size();
}

void Image::Draw(Painter& painter) const {
    if (!picture_ || fillAmount <= 0 || dissolve >= 1 || painter.rect().IsEmpty()) return;
    // An amount of 0.05 with a least of 0.2 is drawn as 0.2; zero never gets here, so an empty bar
    // shows nothing.
    const float least = LeastFill(picture_->slices, painter.rect().size(), fillFrom);
    const Rect window = Filled(painter.rect(), fillFrom, std::clamp(fillAmount, least, 1.f));

    // A sliced picture is laid out anew in the window, not clipped, so both ends stay visible. It
    // fades evenly instead of dissolving in patches.
    if (picture_->slices != Insets{}) {
        painter.DrawSliced(*picture_, window, color.WithAlpha(color.a * (1 - dissolve)), grey);
    } else if (fit == Fit::Tile) {
        DrawTiles(painter, window);
    } else if (dissolve > 0) {
        DrawDissolving(painter, Fitted(*picture_, painter.rect(), fit), window);
    } else {
        DrawPart(painter, Fitted(*picture_, painter.rect(), fit), window, color);
    }
}

void Image::DrawPart(Painter& painter, const Rect& whole, const Rect& window, Color tint) const {
    const Rect shown = whole.Intersection(window);
    if (shown.IsEmpty()) return;
    // The part is given in fractions of the whole: a window over the first 50 of 200 shows 0 to
    // 0.25.
    painter.Draw(*picture_, shown, tint, grey,
                 {(shown.min - whole.min) / whole.size(), (shown.max - whole.min) / whole.size()});
}

void Image::DrawTiles(Painter& painter, const Rect& window) const {
    const Vec2 tile = picture_->size();
    const auto first = [&](int axis) {
        // The remainder keeps the sign of the offset, so a positive one is moved back by a tile to
        // leave no gap at the edge: offset 80 with tiles of 64 gives 16, and starts at -48.
        const float shift = std::fmod(tileOffset[axis], tile[axis]);
        return painter.rect().min[axis] + (shift > 0 ? shift - tile[axis] : shift);
    };
    for (float y = first(1); y < window.max.y; y += tile.y) {
        for (float x = first(0); x < window.max.x; x += tile.x) {
            DrawPart(painter, {{x, y}, Vec2{x, y} + tile}, window, color);
        }
    }
}

void Image::DrawDissolving(Painter& painter, const Rect& whole, const Rect& window) const {
    constexpr float kSoftness = 0.2f;
    for (int cell = 0; cell < kDissolveCells * kDissolveCells; ++cell) {
        const Vec2 corner(cell % kDissolveCells, cell / kDissolveCells);
        const Rect patch{whole.At(corner / float{kDissolveCells}), whole.At((corner + 1.f) / float{kDissolveCells})};
        const float moment = DissolveMoment(corner / float{kDissolveCells});
        // A patch with moment 0.5 starts to fade at 0.4 and is gone at 0.6. Scaling the moment by
        // 0.8 lets even the last patch finish by 1.
        const float left = 1 - Clamp01((dissolve - moment * (1 - kSoftness)) / kSoftness);
        DrawPart(painter, whole, patch.Intersection(window), color.WithAlpha(color.a * left));
    }
}

void ColorFill::Draw(Painter& painter) const {
    painter.Fill(painter.rect(), color);
}

}  // namespace engine
