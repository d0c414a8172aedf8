#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/prelude.h"

namespace game {

class SoundCue;
class SoundCueProxy;
class SoundObject;
struct CategoryItem;
struct SoundItem;

/// Everything that a cue needs to play.
struct SoundCueData {
    struct Entry {
        const SoundItem* sound;
        const CategoryItem* category;
        /// As it was when the request was made.
        float categoryVolume;
    };

    std::vector<Entry> sounds;
    Template audioPrefab;
    /// They apply to the last sound.
    float fadeInTime = 0, fadeOutTime = 0;
    bool isLooped = false;
};

/// Plays a list of sounds one after another on one audio object, once or in a loop. Cues are reused, so callers get a
/// SoundCueProxy.
class SoundCue final : public Object {
public:
    /// With the name of each sound that ends. Both are cleared when the cue stops.
    Callback<const std::string&> OnPlayEnded;
    Callback<SoundCue&> OnPlayCueEnded;
    Ref<SoundObject> AudioObject;

    explicit SoundCue(int id) : id_(id) {}

    int ID() const { return id_; }
    /// A cue also ends when its audio object is destroyed with the node that it was put under.
    bool IsPlaying() const { return isPlaying_ && AudioObject; }
    const SoundCueData& Data() const { return data_; }

    void Play(SoundCueData data, std::shared_ptr<SoundCueProxy> proxy);
    void Pause();
    void Resume();
    void Stop(bool shouldCallOnFinishedCue);
    /// Makes it idle, detaches its handle and forgets its callbacks.
    void Reset();

private:
    bool TryPlayNext();
    void PlayCurrentItem();
    void OnFinishedPlaying(SoundObject& object);

    int id_;
    bool isPlaying_ = false;
    /// The next to play.
    std::size_t currentItem_ = 0;
    SoundCueData data_;
    std::shared_ptr<SoundCueProxy> currentProxy_;
};

/// A caller's hold on one play of a cue. It is detached when that play ends.
class SoundCueProxy final : public std::enable_shared_from_this<SoundCueProxy> {
public:
    static constexpr int kDetachedID = -999;

    /// Empty once detached. The callbacks and the audio object are reached through it.
    Ref<SoundCue> soundCue;

    int ID() const { return soundCue ? soundCue->ID() : kDetachedID; }
    bool IsPlaying() const { return soundCue && soundCue->IsPlaying(); }
    /// What was last played through this handle.
    const SoundCueData& Data() const { return data_; }

    void Play(SoundCueData data);
    void Pause();
    void Resume();
    void Stop(bool shouldCallOnFinishedCue);

private:
    bool IsAttached(std::string_view action) const;

    SoundCueData data_;
};

/// The cues made so far. A cue's id is its place in the list.
class CueManager final {
public:
    /// The first idle cue, or a new one.
    SoundCue& GetSoundCue();
    void StopAllCues(bool shouldCallOnEndCallback);
    void PauseSoundCue(int id);
    void ResumeSoundCue(int id);

private:
    std::vector<std::unique_ptr<SoundCue>> soundCues_;
};

}  // namespace game
