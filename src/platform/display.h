#pragma once

#include <optional>

#include "engine/core/math.h"
#include "platform/sdl.h"

namespace platform {

/// SDL's video, one window and the means to draw on it. Throws when any of them cannot be had.
class Display final {
public:
    enum class Kind { Desktop, Offscreen };

    /// Without a size, the window is as tall a portrait as suits the desktop.
    Display(Kind kind, std::optional<engine::Vec2> size);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    engine::Vec2 PixelSize() const;
    /// Windows and mice are measured in points, which are larger than pixels on a dense screen.
    engine::Vec2 PixelsPerPoint() const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
};

}  // namespace platform
