#pragma once

#include <optional>
#include <string>

namespace engine {

/// The platform's mixer. Clips are named by the path of their file.
class AudioDevice {
public:
    enum class Voice : unsigned {};

    struct Controls {
        float volume = 1, pitch = 1;
        bool loop = false, paused = false;

        bool operator==(const Controls&) const = default;
    };

    virtual ~AudioDevice() = default;

    /// Starts a clip `position` seconds in; nothing when there is no voice to spare. A voice that reaches the end
    /// of its clip frees itself, and calls that name it are ignored from then on.
    virtual std::optional<Voice> Start(const std::string& file, float position, const Controls& controls) = 0;
    virtual void Adjust(Voice voice, const Controls& controls) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace engine
