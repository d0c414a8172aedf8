#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "platform/forced_end.h"

namespace engine {
class Engine;
}

namespace platform {

class Display;

/// The game's window. Making one throws when there is no display.
class Window final {
public:
    /// Called once, when the first frame has been presented.
    std::function<void()> onFirstPicture;

    /// Without a size, it is as tall a portrait as suits the desktop.
    explicit Window(std::optional<engine::Vec2> size);
    ~Window();

    /// In the desktop's points, which are larger than pixels on a dense screen.
    engine::Vec2 Size() const;
    engine::Vec2 PixelSize() const;
    float DotsPerInch() const;

    /// Feeds, steps and draws the engine until the game, the player or a signal asks to quit, and then quits it. A lost
    /// display quits it too, and ends the process.
    void Run(engine::Engine& engine);

private:
    void RunFrames(engine::Engine& engine);

    HangUpAsQuit hangUp_;
    std::unique_ptr<Display> display_;
};

}  // namespace platform
