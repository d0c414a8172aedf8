#include "platform/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/display.h"
#include "platform/event_pump.h"
#include "platform/render/rasterise.h"
#include "platform/render/renderer.h"

namespace platform {

using namespace engine;

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kIcon = "title/icon";
constexpr int kIconPixels = 128;
constexpr std::chrono::milliseconds kRestingNap{100};
/// Any event ends it, but a signal that another thread caught does not.
constexpr int kLongestSleepMilliseconds = 1000;

/// Sleeps away what is left of each frame. Where the screen's refresh has already done the waiting, nothing is left.
class FramePacer {
public:
    /// The real seconds since the last call.
    float Lap() {
        const auto now = SteadyClock::now();
        return std::chrono::duration<float>(now - std::exchange(lastLap_, now)).count();
    }

    void Wait(int frameRate) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(frameRate, 1);
        due_ = std::max(due_ + period, SteadyClock::now() - period / 2);
        std::this_thread::sleep_until(due_);
    }

private:
    SteadyClock::time_point lastLap_ = SteadyClock::now(), due_ = lastLap_;
};

void SetIcon(SDL_Window* window) {
    if (!PictureExists(kIcon)) return;
    Bitmap icon = Rasterise(*FindPicture(kIcon), kIconPixels, kIconPixels);
    SDL_SetWindowIcon(window, Own(SurfaceOver(icon), "cannot make the icon").get());
}

void Grant(const AppRequests& requests) {
    if (requests.textInput != static_cast<bool>(SDL_IsTextInputActive())) {
        (requests.textInput ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    if (requests.keepScreenAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        (requests.keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
}

}  // namespace

Window::Window(std::optional<Vec2> size) : display_(std::make_unique<Display>(Display::Kind::Desktop, size)) {}

Window::~Window() = default;

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(display_->window(), &width, &height);
    return Vec2(width, height);
}

Vec2 Window::PixelSize() const {
    return display_->PixelSize();
}

float Window::DotsPerInch() const {
    float dots = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(display_->window()), nullptr, &dots, nullptr);
    return dots > 0 ? dots : Host().dotsPerInch;
}

void Window::Run(Engine& engine) {
    try {
        SetLastSave([&engine] { engine.Quit(); });
        RunFrames(engine);
        SetLastSave(nullptr);
    } catch (const FatalError&) {
        SetLastSave(nullptr);
        // The run stopped because it could not read what it would save over: saving now would lose it.
        throw;
    } catch (const std::exception&) {
        // A display that fails must not cost the player what is unsaved.
        SetLastSave(nullptr);
        engine.Quit();
        throw;
    }
    engine.Quit();
}

void Window::RunFrames(Engine& engine) {
    Renderer renderer(display_->renderer());
    EventPump events(*display_, renderer, engine);
    FramePacer pacer;
    Guarded("The window's icon", [&] { SetIcon(display_->window()); });
    SDL_ShowWindow(display_->window());

    for (events.Pump(); !App().quit; events.Pump()) {
        if (events.IsInBackground()) {
            SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
            continue;
        }
        engine.Resize(PixelSize());
        const bool running = events.HasFocus() || App().runInBackground;
        if (running) engine.Step(pacer.Lap());
        Grant(App());
        renderer.Draw(Drawing::Live);
        SDL_RenderPresent(display_->renderer());
        if (onFirstPicture) std::exchange(onFirstPicture, nullptr)();
        if (running) {
            pacer.Wait(App().frameRate);
        } else {
            std::this_thread::sleep_for(kRestingNap);
        }
    }
}

}  // namespace platform
