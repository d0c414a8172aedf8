#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;
class Font;

/// Everything that the engine takes from the outside. Given the same host and the same input, a run repeats exactly.
struct Host {
    std::string assetsDir, dataDir;
    std::uint64_t seed = 0;
    /// The device clock: microseconds since 1970-01-01 00:00 UTC.
    std::function<std::int64_t()> clock;

    /// Both outlive the engine. Without an audio device everything is silent.
    Font* font = nullptr;
    AudioDevice* audio = nullptr;

    /// The device's language as a two-letter code.
    std::string language = "en";
    float dotsPerInch = 96;

    /// Where log lines and fault reports go; to standard error when empty. A line begins with its level, as "error: "
    /// or "warning: ", unless it is for information only.
    std::function<void(std::string_view)> log, fault;
    /// Asked before each step that changes the save on disk ("write", "sync", "rename" or "remove" of a path), on the
    /// thread that takes it. What it throws fails that step, as a full or broken disk would; empty, every step is
    /// tried.
    std::function<void(std::string_view step, const std::string& path)> diskStep;
};

/// The host of the running engine.
const Host& GetHost();

/// What the game asks of the app around it. The platform reads this every frame.
struct AppRequests {
    int frameRate = 60;
    bool keepScreenAwake = false;
    bool runInBackground = true;
    /// A text field has the focus.
    bool textInput = false;
    bool quit = false;
};

AppRequests& App();

}  // namespace engine
