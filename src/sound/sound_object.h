#pragma once

#include <string>

#include "sound/object_pool.h"

namespace engine {
struct AudioClip;
}

namespace game {

/// Plays one clip at a time on its node's audio source, with fades, and frees itself when the clip has ended.
class SoundObject final : public Component, public IPoolable {
public:
    /// Anything shorter changes the volume at once.
    static constexpr float kShortestFade = 0.1f;

    /// The plain audio object: a source and one of these.
    static Template DefaultPrefab();

    Callback<SoundObject&> OnFinishedPlaying;
    bool isDespawnOnFinishedPlaying = true;
    /// The same clip will probably be wanted again. The source then runs on into the next pass while the end of this
    /// one is reported, so that no gap is heard.
    bool expectsRepeat = false;

    void Setup(std::string id, const AudioClip* clip, float volume, float fadeInTime, float fadeOutTime, float pitch);
    void Play();
    void Pause();
    void Resume();
    void Stop();

    bool IsFree() const override { return isFree_; }
    const std::string& ID() const { return node().name; }
    std::string clipName() const;
    AudioSource& source() const;

private:
    Routine FadeRoutine(float fadeTime, float value);
    Routine PlayingRoutine();
    Routine StopRoutine();
    void Release();

    const AudioClip* clip_ = nullptr;
    RoutineHandle fadeIn_, playing_;
    float volume_ = 0, pitch_ = 1, fadeInTime_ = 0, fadeOutTime_ = 0;
    bool isPaused_ = false, isFree_ = true;
};

}  // namespace game
