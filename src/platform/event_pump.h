#pragma once

#include "engine/engine.h"
#include "platform/sdl.h"

namespace platform {

class Display;
class Renderer;

/// Hands the window's events to the engine. SDL reports the first finger as the mouse, and SIGINT and SIGTERM as a
/// request to quit; SIGHUP is one too.
class EventPump final {
public:
    EventPump(const Display& display, Renderer& renderer, engine::Engine& engine)
        : display_(display), renderer_(renderer), engine_(engine) {}

    void Pump();
    bool IsInBackground() const { return inBackground_; }
    bool HasFocus() const { return focused_; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetInBackground(bool inBackground);
    void SetFocused(bool focused);
    engine::Vec2 ToPixel(int x, int y) const;

    const Display& display_;
    Renderer& renderer_;
    engine::Engine& engine_;
    engine::Vec2 pointer_{0};
    bool touching_ = false, inBackground_ = false, focused_ = true;
};

}  // namespace platform
