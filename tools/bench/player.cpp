/*
 * Plays scripted commands on a device of its own and, while watching, draws and times every frame.
 * The device calls a hook after each update; the hook draws, notes the costs and any change of
 * scene, then sleeps out the rest of the frame.
 */
#include "bench/player.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "engine/core/scenes.h"
#include "platform/offscreen.h"
#include "platform/system.h"

namespace bench {

namespace {

// CPU time of the calling thread alone, so sleeping and the work of other threads do not count.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Player::Player() : driver_({.dataDir = dataDir_.path(), .assetsDir = platform::FindAssetsDir()}, printed_) {}

void Player::Do(std::string commands) {
    std::replace(commands.begin(), commands.end(), ';', '\n');
    std::istringstream script(commands);
    driver_.Run(script, device().options().assetsDir + "/../tests/play/setup/benchmark");
}

Frames Player::Watch(const std::function<void()>& play) {
    Frames frames;
    // Empty before the game runs, so the first frame of the first scene also counts as a new
    // scene.
    std::string scene = device().IsRunning() ? engine::Scenes::CurrentName() : "";
    double lastFrameEnd = ThreadMilliseconds();
    device().afterFrame = [&](double update) {
        // The CPU time since the last drawing may include work between frames, such as filling a
        // board, so it is capped at the update's own time.
        const double updateCpu = std::min(update, ThreadMilliseconds() - lastFrameEnd);
        auto& renderer = device().Renderer();
        const double drawingStart = ThreadMilliseconds();
        Frame& frame = frames.emplace_back(update, renderer.Draw(platform::Drawing::Live));
        lastFrameEnd = ThreadMilliseconds();
        frame.cpu = updateCpu + lastFrameEnd - drawingStart;
        if (scene != engine::Scenes::CurrentName()) frame.newScene = scene = engine::Scenes::CurrentName();
        // What works in the background must get the time that it gets in a window.
        std::this_thread::sleep_for(std::chrono::duration<double>(drive::Device::kFrame - frame.Whole() / 1000));
    };
    play();
    // The hook refers to locals of this call, so it must not outlive it.
    device().afterFrame = nullptr;
    return frames;
}

Frames Player::Watch(const std::string& commands) {
    return Watch([&] { Do(commands); });
}

}  // namespace bench
