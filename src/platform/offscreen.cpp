/*
 * Pairs an offscreen display with the game's renderer, and lets a caller draw a frame and then
 * read it back as a PNG or by the pixel.
 */
#include "platform/offscreen.h"

#include "platform/display.h"
#include "platform/render/renderer.h"
#include "platform/stopwatch.h"

namespace platform {

OffscreenRenderer::OffscreenRenderer(engine::Vec2 pixels)
    : display_(std::make_unique<Display>(Display::Kind::Offscreen, pixels)),
      renderer_(std::make_unique<Renderer>(display_->renderer())) {}

// Defined here, where Display and Renderer are complete types, as unique_ptr needs to delete them.
OffscreenRenderer::~OffscreenRenderer() = default;

FrameStats OffscreenRenderer::Draw(Drawing drawing) {
    const Stopwatch watch;
    FrameStats stats = renderer_->Draw(drawing);
    // Asking for a pixel is the way to wait for the drawing.
    PixelAt(0, 0);
    // Taken after the read, so the total includes the wait.
    stats.totalMilliseconds = watch.Milliseconds();
    return stats;
}

void OffscreenRenderer::SavePng(const std::string& path) {
    renderer_->SavePng(path);
}

engine::Color OffscreenRenderer::PixelAt(int x, int y) {
    const Pixel pixel = renderer_->Read({x, y, 1, 1}).At(0, 0);
    return engine::Color::Hex(pixel.r << 16 | pixel.g << 8 | pixel.b);
}

}  // namespace platform
