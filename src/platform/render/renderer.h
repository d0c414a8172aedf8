#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "platform/frame_stats.h"
#include "platform/render/texture_atlas.h"

namespace platform {

/// Draws the running engine's frames, with bars where the window is not filled by the canvas.
class Renderer final {
public:
    explicit Renderer(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer) {}

    FrameStats Draw(Drawing drawing);
    /// For when the graphics device has lost its textures.
    void ForgetTextures() { atlas_.ForgetTextures(); }

    /// These read what was drawn, and so must come before it is presented.
    Bitmap Read(const PixelRect& area);
    void SavePng(const std::string& path);

private:
    void Paint(Drawing drawing);
    void WarmUp();
    void Clear();
    void Submit(const engine::DrawList::Batch& batch);

    SDL_Renderer* renderer_;
    TextureAtlas atlas_;
    engine::DrawList list_;
    engine::Painter painter_{atlas_, list_};
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> indices_;
    long lastEngineFrame_ = -2;
    std::string scene_;
    int framesInScene_ = 0;
    std::uint64_t shownLaterMade_ = 0;
    bool warmedUp_ = false;
};

}  // namespace platform
