#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "platform/frame_stats.h"

namespace platform {

class Display;
class Renderer;

/// The game's renderer on a surface that needs no display. Give the engine the same size with Engine::Resize.
class OffscreenRenderer final {
public:
    /// Throws when there is no way to draw.
    explicit OffscreenRenderer(engine::Vec2 pixels);
    ~OffscreenRenderer();

    /// Draws the running engine's frame, and waits until it is done.
    FrameStats Draw(Drawing drawing = Drawing::Exact);
    /// These two read what was drawn last. SavePng throws when the file cannot be written.
    void SavePng(const std::string& path);
    engine::Color PixelAt(int x, int y);

private:
    std::unique_ptr<Display> display_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
