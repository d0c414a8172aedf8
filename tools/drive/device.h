#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/storage/folder_lock.h"
#include "services/local/local_ads.h"

namespace platform {
class OffscreenRenderer;
}

namespace drive {

using engine::Vec2;

struct Options {
    std::string dataDir, assetsDir;
    std::uint64_t seed = 1;
    /// The device clock's first reading, in the local time of TZ unless it gives an offset.
    std::string now = "2027-01-04T09:00:00";
    Vec2 size{540, 960};
};

/// A phone on virtual time: it runs the game at 60 frames to the second, as fast as it can, and is used with one
/// finger. Points are in the world. A fault in the game is thrown from the call that stepped the frame.
class Device final {
public:
    static constexpr float kFrame = 1.f / 60;

    /// Called after each of the game's frames, with the real milliseconds that it took.
    std::function<void(double)> afterFrame;
    /// Hears the game's log lines, which are otherwise dropped. The game switches logging off once it has started.
    std::function<void(std::string_view)> onLog;

    explicit Device(Options options);
    ~Device();

    const Options& options() const { return options_; }
    /// The path of a file in the data folder, whether or not the app is running.
    std::string DataFile(const std::string& name) const { return options_.dataDir + '/' + name; }
    bool IsRunning() const { return running_; }
    double SecondsRun() const { return static_cast<double>(frames_) * kFrame; }

    /// Brings the engine up without the game, so that saves and preferences can be written.
    void PowerOn();
    void Start();
    void Quit();
    void Kill();
    void SetInBackground(bool inBackground);
    void MoveClock(double seconds);
    /// Both last over a restart of the app.
    void SetOnline(bool online);
    void SetAdOffer(game::LocalAds::Offer offer);
    /// A two-letter code, which the app reads when it is launched.
    void SetLanguage(std::string code) { language_ = std::move(code); }

    void Step();
    void Wait(double seconds);
    /// Steps until the condition holds, and answers whether it came to that in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Touch(engine::TouchPhase phase, Vec2 point);
    void Tap(Vec2 point);
    /// Unless `flick` is set, the finger rests before it lifts, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to, bool flick = false);
    void Press(engine::Key key);
    void Type(std::string_view text);

    platform::OffscreenRenderer& Renderer();
    /// Throws the faults that were reported since the last call, if there are any.
    void CheckFaults();

private:
    engine::Engine& Running();

    Options options_;
    std::optional<engine::FolderLock> lock_;
    std::unique_ptr<engine::Font> font_;
    std::optional<engine::Engine> engine_;
    std::unique_ptr<platform::OffscreenRenderer> renderer_;
    std::optional<std::int64_t> clock_;
    std::string language_ = "en";
    std::vector<std::string> faults_;
    std::uint64_t launches_ = 0, frames_ = 0;
    bool running_ = false, inBackground_ = false, online_ = true;
    game::LocalAds::Offer adOffer_;
    float missedSeconds_ = 0;
};

}  // namespace drive
