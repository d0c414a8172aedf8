#pragma once

#include <string_view>

#include "engine/core/host.h"
#include "engine/core/input.h"

namespace engine {

/// One run of the engine, as the window, the driver or a test sees it: events go in and frames are stepped. Only one
/// exists at a time, and the rest of the engine's interface speaks of that one.
class Engine final {
public:
    explicit Engine(Host host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Runs no hooks: without Quit, this is an app that was killed.
    ~Engine();

    void Resize(Vec2 pixels);

    void SendTouch(TouchPhase phase, Vec2 pixel);
    void SendKey(Key key, bool down);
    void SendText(std::string_view text);
    void SendWheel(float notches, Vec2 pixel);

    /// Going to the background or losing the focus also cancels a touch in progress.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells every component AppQuitting, then destroys the whole tree.
    void Quit();

    /// Runs one frame, up to but not including the drawing, `seconds` of real time after the last.
    void Step(float seconds);
};

}  // namespace engine
