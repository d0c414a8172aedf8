#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/temp_dir.h"
#include "platform/frame_stats.h"

namespace bench {

/// What one frame took, in milliseconds.
struct Frame {
    double update = 0;
    platform::FrameStats drawing;
    /// The game thread's own CPU time, which a busy machine changes little.
    double cpu = 0;
    /// Set on the frame that built a scene.
    std::string newScene;

    /// The update and the draw list.
    double Ours() const { return update + drawing.ourMilliseconds; }
    double Whole() const { return update + drawing.totalMilliseconds; }
};

using Frames = std::vector<Frame>;

/// Plays the game at 540 x 960, from an empty data folder.
class Player final {
public:
    Player();

    /// Runs the driver's commands, which are parted by semicolons. `include` looks in tests/play/setup.
    void Do(std::string commands);
    /// Draws every frame that passes during `play`, no faster than a screen would show them.
    Frames Watch(const std::function<void()>& play);
    Frames Watch(const std::string& commands);

    drive::Device& device() { return driver_.device(); }

private:
    drive::TempDir dataDir_;
    std::ostringstream printed_;
    drive::Driver driver_;
};

}  // namespace bench
