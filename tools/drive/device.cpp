/*
 * Runs the game's engine on a virtual clock that gains a fixed amount per frame, and feeds it
 * touches, keys and text. PowerOn builds the engine, Start launches the game on it, and Kill drops
 * both, while the clock, language, network and ad settings stay here for the next launch. Input
 * calls end in Step, which advances the engine and throws the faults gathered through the Host
 * callback. When the app asks to quit, Step tears the engine down, so callers check IsRunning
 * before they send more.
 */
#include "drive/device.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/screen.h"
#include "engine/storage/date_time.h"
#include "platform/font.h"
#include "platform/offscreen.h"
#include "platform/stopwatch.h"
#include "scenes/launch.h"
#include "services/local/local_services.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kDragFrames = 10, kRestFrames = 8;

std::int64_t ParseClock(const std::string& text) {
    const auto time = DateTime::FromIso(text);
    if (!time) throw std::invalid_argument('"' + text + "\" is not a time like 2027-01-04T09:00:00");
    return std::chrono::duration_cast<std::chrono::microseconds>(time->ToUtc() - DateTime::UnixEpoch()).count();
}

}  // namespace

Device::Device(Options options) : options_(std::move(options)), font_(platform::LoadFont()) {
    // As the game does: a phone and a window on one folder would write over each other's saves.
    std::filesystem::create_directories(options_.dataDir);
    lock_ = engine::FolderLock::TryTake(options_.dataDir);
    if (!lock_) throw std::runtime_error("Tarnvoss is already running on " + options_.dataDir);
}

Device::~Device() = default;

void Device::PowerOn() {
    if (running_) throw std::logic_error("the app is already running");
    if (engine_) return;
    if (!clock_) clock_ = ParseClock(options_.now);
    // The callbacks hold this, so they read the clock and the handlers as they are at the time of
    // the call. Shifting the launch count by 32 bits gives a relaunch another seed that still
    // follows from the option: seed 1 gives 1, then 4294967297.
    engine_.emplace(Host{.assetsDir = options_.assetsDir,
                         .dataDir = options_.dataDir,
                         .seed = options_.seed + (launches_++ << 32),
                         .clock = [this] { return *clock_; },
                         .font = font_.get(),
                         .language = language_,
                         .log =
                             [this](std::string_view line) {
                                 if (onLog) onLog(line);
                             },
                         .fault = [this](std::string_view what) { faults_.emplace_back(what); }});
    engine_->Resize(options_.size);
}

void Device::Start() {
    PowerOn();
    game::Launch();
    running_ = true;
    // Both setters reach the game only while running_ is true, so settings made before the launch
    // are passed on here, ahead of the first step.
    SetOnline(online_);
    SetAdOffer(adOffer_);
    Step();
    Step();
}

void Device::Quit() {
    Running().Quit();
    Kill();
    CheckFaults();
}

void Device::Kill() {
    renderer_.reset();
    engine_.reset();
    running_ = inBackground_ = false;
    missedSeconds_ = 0;
}

void Device::SetInBackground(bool inBackground) {
    Running().SetFocused(!inBackground);
    Running().SetPaused(inBackground);
    inBackground_ = inBackground;
    Step();
}

void Device::MoveClock(double seconds) {
    // The clock counts microseconds, so a frame of 1/60 s adds 16667.
    clock_ = (clock_ ? *clock_ : ParseClock(options_.now)) + std::llround(seconds * 1e6);
}

void Device::SetOnline(bool online) {
    online_ = online;
    if (running_) game::Local().network.reachable = online;
}

void Device::SetAdOffer(game::LocalAds::Offer offer) {
    adOffer_ = offer;
    if (running_) game::Local().ads.SetOffer(offer);
}

void Device::Step() {
    ++frames_;
    MoveClock(kFrame);
    if (running_ && inBackground_ && !App().runInBackground) {
        // A paused app gets no frames, but the time adds up: after 60 of them in the background,
        // the next foreground frame is about 1.017 s long.
        missedSeconds_ += kFrame;
    } else if (running_) {
        const platform::Stopwatch watch;
        engine_->Step(kFrame + std::exchange(missedSeconds_, 0));
        if (afterFrame) afterFrame(watch.Milliseconds());
        if (App().quit) Quit();
    }
    CheckFaults();
}

void Device::Wait(double seconds) {
    for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) Step();
}

bool Device::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Running() throws if the app quits during the wait. The condition is tested before the frame
    // count, so 0 seconds tests it once without a step.
    for (auto frames = std::llround(seconds / kFrame); Running(), !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Device::Touch(TouchPhase phase, Vec2 point) {
    Running().SendTouch(phase, Screen::WorldToPixel() * point);
    Step();
}

void Device::Tap(Vec2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    Step();
}

void Device::Drag(Vec2 from, Vec2 to, bool flick) {
    Touch(TouchPhase::Began, from);
    for (int i = 1; i <= kDragFrames; ++i)
        Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / kDragFrames));
    // With the rest a drag takes 21 frames; a flick leaves out these 8 and lifts straight after
    // the last move.
    if (!flick) Wait(kRestFrames * kFrame);
    Touch(TouchPhase::Ended, to);
    Step();
}

void Device::Press(Key key) {
    for (const bool down : {true, false}) {
        Running().SendKey(key, down);
        Step();
    }
}

void Device::Type(std::string_view text) {
    Running().SendText(text);
    Step();
}

platform::OffscreenRenderer& Device::Renderer() {
    Running();
    if (!renderer_) renderer_ = std::make_unique<platform::OffscreenRenderer>(options_.size);
    return *renderer_;
}

void Device::CheckFaults() {
    if (faults_.empty()) return;
    std::string report;
    // Emptying the list here keeps a fault from being thrown again by the next check.
    for (const auto& fault : std::exchange(faults_, {})) report += (report.empty() ? "fault: " : "\nfault: ") + fault;
    throw std::runtime_error(report);
}

Engine& Device::Running() {
    if (!running_) throw std::logic_error("the app is not running");
    return *engine_;
}

}  // namespace drive
