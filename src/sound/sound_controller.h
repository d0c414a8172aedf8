#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/constant.h"
#include "app/prelude.h"

namespace game {

class CueManager;
class SoundCueProxy;
struct SoundControllerData;
struct SoundCueData;

/// One request to play.
struct PlaySoundSettings {
    std::string name;
    /// Played one after another, in place of `name`.
    std::vector<std::string> names;
    Ref<Node> parent;
    float fadeInTime = 0, fadeOutTime = 0;
    /// When empty, each name comes from the first unmuted category that holds it.
    std::string categoryName;
    bool isLooped = false;
    /// Plays what this handle played last, instead of looking anything up.
    std::shared_ptr<SoundCueProxy> soundCueProxy;
    std::string tagName;
};

/// The one way in which the game makes sound, and the owner of the player's two sound switches. A name that is unknown
/// or muted plays nothing.
class SoundController final : public Component {
public:
    static constexpr const char* MUSIC_KEY = "MUSIC_KEY";
    static constexpr const char* SOUND_KEY = "SOUND_KEY";

    SoundController();
    ~SoundController() override;

    /// An effect, once: `Sounds().PlaySound(Constant::merge)`.
    void PlaySound(std::string_view nameSound);
    /// Until it is stopped.
    void PlaySoundLoop(std::string_view nameSound);
    void PlaySequence(std::vector<std::string> nameSounds);
    void StopAll(bool shouldCallOnEndCallback = true);

    /// Null when nothing could be played.
    std::shared_ptr<SoundCueProxy> Play(const PlaySoundSettings& settings);
    std::shared_ptr<SoundCueProxy> PlaySoundCue(const PlaySoundSettings& settings);
    void PauseSoundCue(int id);
    void ResumeSoundCue(int id);

    bool IsOnSound() const;
    void SetOnSound(bool on);
    bool IsOnMusic() const;
    /// Switching off also cuts short the effects that are playing.
    void SetOnMusic(bool on);
    /// What is already playing goes on to the end of its clip.
    void SetMute(std::string_view categoryName, bool value);

    /// The audio object for every request whose category brings none of its own.
    void SetDefaultPrefab(Template prefab) { defaultPrefab_ = std::move(prefab); }
    SoundControllerData& database() const { return *database_; }

    void FirstFrame() override;

private:
    SoundCueData Resolve(const PlaySoundSettings& settings) const;
    std::shared_ptr<SoundCueProxy> Start(std::shared_ptr<SoundCueProxy> proxy, SoundCueData data,
                                         const PlaySoundSettings& settings);

    Template defaultPrefab_;
    std::unique_ptr<SoundControllerData> database_;
    std::unique_ptr<CueManager> cueManager_;
};

/// The game controller's.
SoundController& Sounds();

}  // namespace game
