/*
 * Derives the mappings between window pixels, canvas units and the world from two stored values,
 * the window's size and the world point at its centre.
 */
#include "engine/core/screen.h"

#include "engine/core/frame.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

constexpr Vec2 kLargestCanvas{1440, 2400};

struct View {
    Vec2 pixels = kCanvasSize;
    Vec2 centre{0};
};

}  // namespace

void detail::SetScreenPixels(Vec2 pixels) {
    // At least one pixel, so that the scale is never divided by as zero.
    RunState<View>().pixels = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
}

Vec2 Screen::PixelSize() {
    return RunState<View>().pixels;
}

float Screen::PixelsPerCanvasUnit() {
    const Vec2 ratio = PixelSize() / kCanvasSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Screen::CanvasSize() {
    const Vec2 window = PixelSize() / PixelsPerCanvasUnit();
    // At 0.5 pixels a unit, a window 1000 pixels wide spans 2000 units and is cut to 1440.
    return {std::min(window.x, kLargestCanvas.x), std::min(window.y, kLargestCanvas.y)};
}

Rect Screen::Viewport() {
    return Rect::Around(PixelSize() / 2.f, CanvasSize() * PixelsPerCanvasUnit());
}

Rect Screen::WorldRect() {
    return Rect::Around(RunState<View>().centre, CanvasSize() * kWorldPerCanvas);
}

void Screen::LookAt(Vec2 centre) {
    RunState<View>().centre = centre;
}

Affine Screen::WorldToPixel() {
    const float scale = PixelsPerCanvasUnit() * kCanvasPerWorld;
    // Right to left: the centre moves to the origin, then all is scaled, with y flipped, and put
    // mid-window.
    return Affine::Of(PixelSize() / 2.f, 0, {scale, -scale}) * Affine::Of(-RunState<View>().centre);
}

Vec2 Screen::PixelToWorld(Vec2 pixel) {
    return WorldToPixel().Inverse() * pixel;
}

}  // namespace engine
