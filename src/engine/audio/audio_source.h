#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

/// A sound from assets/audio. It lives as long as the engine does.
struct AudioClip {
    std::string name, file;
    float length = 0;
};

/// By its file's name without the ending. A missing clip gives null, and is a fault.
const AudioClip* FindClip(std::string_view name);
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
    bool IsPlaying() const;

    /// In seconds of the clip.
    float position() const;
    void SetPosition(float seconds);
};

}  // namespace engine
