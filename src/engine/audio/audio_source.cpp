/*
 * Keeps the playing position on real time and makes a device voice follow it. Play, Pause, Stop
 * and Frame change the state and position, and SendControls passes on what differs from sent_.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/host.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

bool IsOnHold() {
    const auto& hold = RunState<detail::AudioHold>();
    return hold.paused || (hold.unfocused && !App().runInBackground);
}

}  // namespace

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    // A new clip takes effect only at Play, and starts from 0.
    if (state_ != State::Stopped && clip != playing_) Stop();

    const bool underWay = state_ != State::Stopped;
    state_ = State::Playing;
    if (underWay) return SendControls();
    playing_ = clip;
    // Frame skips this frame, whose time passed before the sound began.
    startFrame_ = Time::FrameCount();
    StartVoice();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    SendControls();
}

void AudioSource::Stop() {
    Silence();
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::SetPosition(float seconds) {
    position_ = std::max(seconds, 0.f);
    if (state_ == State::Stopped) return;
    // The device takes a position only in Start, so the voice is replaced.
    Silence();
    StartVoice();
}

void AudioSource::Frame() {
    if (state_ != State::Playing || IsOnHold() || Time::FrameCount() == startFrame_) return;
    position_ += Time::Delta(Clock::Real) * std::max(pitch, 0.f);
    if (position_ < playing_->length) return;

    if (loop) {
        // With a length of 3, a position of 3.2 becomes 0.2.
        position_ = std::fmod(position_, playing_->length);
        ++laps_;
        return;
    }
    // The device runs a little behind, so the voice is left to play its last samples.
    SendControls();
    // Dropped before Stop, whose Silence would otherwise cut it off.
    voice_.reset();
    Stop();
}

AudioDevice::Controls AudioSource::CurrentControls() const {
    return {.volume = volume, .pitch = pitch, .loop = loop, .paused = state_ == State::Paused || IsOnHold()};
}

void AudioSource::StartVoice() {
    device_ = GetHost().audio;
    sent_ = CurrentControls();
    if (device_) voice_ = device_->Start(playing_->file, position(), sent_);
}

void AudioSource::SendControls() {
    if (!voice_) return;
    const auto controls = CurrentControls();
    if (std::exchange(sent_, controls) != controls) device_->Adjust(*voice_, controls);
}

void AudioSource::Silence() {
    if (voice_) device_->Stop(*voice_);
    voice_.reset();
}

}  // namespace engine
