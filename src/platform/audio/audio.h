#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

// Only one device of either kind may be open at a time.
namespace platform {

/// The machine's sound output. Null, and nothing is printed, when it has none.
std::unique_ptr<engine::AudioDevice> OpenAudioDevice();

/// The same mixer with nothing behind it: time passes only as its output is read.
class LoopbackDevice : public engine::AudioDevice {
public:
    static constexpr int kSampleRate = 44'100;

    /// The next `frames` of the mix, left and right in turn, from -1 to 1.
    virtual std::vector<float> Render(int frames) = 0;
};

/// Throws on failure.
std::unique_ptr<LoopbackDevice> OpenLoopbackDevice();

}  // namespace platform
