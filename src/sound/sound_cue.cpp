/*
 * Plays a list of sounds on one audio object. Play starts the first unmuted entry, the object's
 * OnFinishedPlaying brings on each next one, and when none is left the cue stops and resets.
 * Callers act through a SoundCueProxy, which Reset detaches, so an old handle cannot disturb a
 * later play on the same cue. CueManager hands out idle cues again before it makes new ones.
 */
#include "sound/sound_cue.h"

#include "data/tables/sound_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "sound/sound_object.h"

namespace game {

namespace {

// The source may run on only when the next pass is sure to use the same clip and no fade-out is
// due at the end of this one.
bool RepeatsOneClip(const SoundCueData& data) {
    return data.isLooped && data.sounds.size() == 1 && data.sounds.front().sound->clips.size() == 1 &&
           data.fadeOutTime < SoundObject::kShortestFade;
}

}  // namespace

void SoundCue::Play(SoundCueData data, std::shared_ptr<SoundCueProxy> proxy) {
    data_ = std::move(data);
    currentProxy_ = std::move(proxy);
    currentItem_ = 0;
    AudioObject->isDespawnOnFinishedPlaying = !data_.isLooped;
    AudioObject->expectsRepeat = RepeatsOneClip(data_);
    AudioObject->OnFinishedPlaying = {*this, &SoundCue::OnFinishedPlaying};
    isPlaying_ = TryPlayNext();
    if (!isPlaying_) Reset();
}

void SoundCue::Pause() {
    if (IsPlaying()) AudioObject->Pause();
}

void SoundCue::Resume() {
    if (IsPlaying()) AudioObject->Resume();
}

void SoundCue::Stop(bool shouldCallOnFinishedCue) {
    if (!IsPlaying()) return;
    // Reset comes first, because the callback may well start this very cue again.
    const auto onEnded = OnPlayCueEnded;
    Reset();
    if (shouldCallOnFinishedCue) onEnded(*this);
}

void SoundCue::Reset() {
    if (const auto object = std::exchange(AudioObject, nullptr)) {
        // Cleared before Stop, because the object reports its end from there too, and this cue may
        // by then be playing something else.
        object->OnFinishedPlaying = {};
        object->Stop();
    }
    const auto proxy = std::exchange(currentProxy_, nullptr);
    // A replay may have moved the handle to another cue, and that link must stay.
    if (proxy && proxy->soundCue.get() == this) proxy->soundCue = nullptr;
    isPlaying_ = false;
    OnPlayEnded = {};
    OnPlayCueEnded = {};
}

// Mute is checked again before each sound, so a change takes effect in the middle of a list. With
// the second of three muted, currentItem_ is 1 after the first sound starts and 3 after the last
// one does.
bool SoundCue::TryPlayNext() {
    for (std::size_t next = currentItem_; next < data_.sounds.size(); ++next) {
        if (data_.sounds[next].category->isMute) continue;
        currentItem_ = next;
        PlayCurrentItem();
        ++currentItem_;
        return true;
    }
    return false;
}

void SoundCue::PlayCurrentItem() {
    const auto& entry = data_.sounds.at(currentItem_);
    const SoundItem& sound = *entry.sound;
    const float volume = sound.isRandomVolume ? sound.volumeRange.GetRandomRange() : sound.volume;
    const float pitch = sound.isRandomPitch ? sound.pitchRange.GetRandomRange() : 1;
    const AudioClip* clip = FindClip(CosmeticRandom().Pick(sound.clips));
    const bool isLast = currentItem_ + 1 == data_.sounds.size();
    // A sound volume of 0.5 in a category at 0.8 plays at 0.4. A single sound is also the last, so
    // it gets both fades.
    AudioObject->Setup(sound.name, clip, volume * entry.categoryVolume, isLast ? data_.fadeInTime : 0,
                       isLast ? data_.fadeOutTime : 0, pitch);
    AudioObject->Play();
}

void SoundCue::OnFinishedPlaying(SoundObject& /*object*/) {
    const auto proxy = currentProxy_;
    OnPlayEnded(data_.sounds.at(currentItem_ - 1).sound->name);
    // The callback may have stopped the cue or started it with another handle, and then
    // currentItem_ no longer belongs to this play.
    if (currentProxy_ != proxy) return;

    if (currentItem_ == data_.sounds.size() && data_.isLooped) currentItem_ = 0;
    if (!TryPlayNext()) Stop(true);
}

void SoundCueProxy::Play(SoundCueData data) {
    data_ = std::move(data);
    // The cue shares ownership of the handle while it plays, so the caller may drop its own. The
    // copy in data_ outlasts the play and is what a replay uses.
    if (IsAttached("play")) soundCue->Play(data_, shared_from_this());
}

void SoundCueProxy::Pause() {
    if (IsAttached("pause")) soundCue->Pause();
}

void SoundCueProxy::Resume() {
    if (IsAttached("Resume")) soundCue->Resume();
}

void SoundCueProxy::Stop(bool shouldCallOnFinishedCue) {
    if (IsAttached("Stop")) soundCue->Stop(shouldCallOnFinishedCue);
}

bool SoundCueProxy::IsAttached(std::string_view action) const {
    if (!soundCue) Log::Error("NO SOUND CUE to {}!!!", action);
    return static_cast<bool>(soundCue);
}

SoundCue& CueManager::GetSoundCue() {
    for (const auto& cue : soundCues_) {
        if (cue->IsPlaying()) continue;
        // A cue whose audio object was destroyed counts as idle but still has its old handle and
        // callbacks.
        cue->Reset();
        return *cue;
    }
    return *soundCues_.emplace_back(std::make_unique<SoundCue>(static_cast<int>(soundCues_.size())));
}

void CueManager::StopAllCues(bool shouldCallOnEndCallback) {
    // By index, because a callback may add a cue.
    for (std::size_t i = 0, count = soundCues_.size(); i < count; ++i) soundCues_[i]->Stop(shouldCallOnEndCallback);
}

void CueManager::PauseSoundCue(int id) {
    if (id >= 0 && id < std::ssize(soundCues_)) soundCues_[id]->Pause();
}

void CueManager::ResumeSoundCue(int id) {
    if (id >= 0 && id < std::ssize(soundCues_)) soundCues_[id]->Resume();
}

}  // namespace game
