#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

/// A sound from assets/audio. It lives as long as the engine does.
struct AudioClip {
    std::string name, file;
    float length = 0;
};

/// By its file's name without the ending. A missing clip gives null, and is a fault.
const AudioClip* FindClip(std::string_view name);
/// And can be read.
bool ClipExists(std::string_view name);

/// Plays one clip at a time, on real time. It keeps its own position, so clips end on time with or without a device.
/// It stops when it is disabled.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1, pitch = 1;
    bool loop = false;

    /// From the current position.
    void Play();
    void Pause();
    /// Also goes back to the start.
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }

    /// In seconds of the clip.
    float position() const { return static_cast<float>(position_); }
    void SetPosition(float seconds);
    /// How often a looped clip has started over.
    int laps() const { return laps_; }

    ~AudioSource() override { Silence(); }

    void Frame() override;
    void LateFrame() override { SendControls(); }
    void Disabled() override { Stop(); }
    void AppPaused(bool) override { SendControls(); }
    void AppFocused(bool) override { SendControls(); }

private:
    enum class State { Stopped, Playing, Paused };

    AudioDevice::Controls CurrentControls() const;
    void StartVoice();
    void SendControls();
    void Silence();

    State state_ = State::Stopped;
    const AudioClip* playing_ = nullptr;
    double position_ = 0;
    long startFrame_ = 0;
    int laps_ = 0;
    AudioDevice* device_ = nullptr;
    std::optional<AudioDevice::Voice> voice_;
    AudioDevice::Controls sent_;
};

namespace detail {
/// Every source waits while the app is paused, or has lost the focus and does not run without it.
struct AudioHold {
    bool paused = false, unfocused = false;
};
}  // namespace detail

}  // namespace engine
