/*
 * Plays a clip with routines that run frame by frame. Setup stores the values and Play starts a
 * fade-in beside PlayingRoutine, which waits for the end of the clip; Stop puts StopRoutine in its
 * place. Both end in Release, which frees the object and reports to OnFinishedPlaying. Release
 * drops the source's clip, so each play begins with Setup and then Play.
 */
#include "sound/sound_object.h"

#include "engine/audio/audio_source.h"

namespace game {

Template SoundObject::DefaultPrefab() {
    return {"AudioObject", [](Node& root) {
                root.Add<AudioSource>();
                root.Add<SoundObject>();
            }};
}

void SoundObject::Setup(std::string id, const AudioClip* clip, float volume, float fadeInTime, float fadeOutTime,
                        float pitch) {
    if (!expectsRepeat || clip != clip_) source().Stop();
    source().volume = 0;
    node().name = std::move(id);
    clip_ = clip;
    volume_ = volume;
    pitch_ = pitch;
    fadeInTime_ = fadeInTime;
    fadeOutTime_ = fadeOutTime;
}

void SoundObject::Play() {
    node().SetActive(true);
    source().clip = clip_;
    source().pitch = pitch_;
    source().loop = expectsRepeat;
    fadeIn_ = StartRoutine(FadeRoutine(fadeInTime_, volume_));
    source().Play();
    isFree_ = false;
    isPaused_ = false;
    playing_.Stop();
    playing_ = StartRoutine(PlayingRoutine());
}

void SoundObject::Pause() {
    isPaused_ = true;
    source().Pause();
}

void SoundObject::Resume() {
    source().Play();
    isPaused_ = false;
}

void SoundObject::Stop() {
    // Once playing_ is emptied, a second Stop during the fade-out does nothing. The object is not
    // free until that fade is over, so the pool cannot lend it out early.
    if (!playing_.IsRunning()) return;
    std::exchange(playing_, {}).Stop();
    StartRoutine(StopRoutine());
}

std::string SoundObject::clipName() const {
    return clip_ ? clip_->name : "NONE";
}

AudioSource& SoundObject::source() const {
    return node().Require<AudioSource>();
}

Routine SoundObject::FadeRoutine(float fadeTime, float value) {
    // Two fades at once would both write the volume.
    fadeIn_.Stop();
    // While game time stands still, a fade follows real time.
    const float frame = Time::Delta() > 0 ? Time::Delta() : Time::Delta(Clock::Real);
    if (fadeTime >= kShortestFade && frame > 0) {
        const float from = source().volume;
        for (float t = 0; t < 1; t += frame / fadeTime) {
            // Eases in and out: from 0 to 0.8, a quarter of the way through gives 0.125 and
            // halfway gives 0.4.
            source().volume = Lerp(from, value, t * t * (3 - 2 * t));
            co_await NextFrame();
        }
    }
    source().volume = value;
}

Routine SoundObject::PlayingRoutine() {
    const int lap = source().laps();
    do {
        co_await NextFrame();
        if (clip_ && source().position() >= clip_->length - fadeOutTime_) co_await FadeRoutine(fadeOutTime_, 0);
    } while (source().laps() == lap && (source().IsPlaying() || isPaused_));
    Release();
}

Routine SoundObject::StopRoutine() {
    co_await FadeRoutine(fadeOutTime_, 0);
    source().Stop();
    source().pitch = 1;
    Release();
}

void SoundObject::Release() {
    source().clip = nullptr;
    playing_ = {};
    volume_ = 0;
    isFree_ = true;
    // Despawning comes before the callback, which may set up and play this object again; the other
    // way round would switch off the node in use. If it was started again, isFree_ is false and
    // the source is left running.
    if (isDespawnOnFinishedPlaying && pool) pool->Despawn(node());
    OnFinishedPlaying(*this);
    if (isFree_) source().Stop();
}

}  // namespace game
