/*
 * Drains SDL's event queue and turns what it finds into calls on the engine: touches, wheel, keys,
 * text, pause and focus. Pump passes each event to Handle, which sorts it by type and leaves the
 * larger groups to helpers. The pointer, touch, background and focus state kept between events
 * lets the helpers drop repeats and pair each press with its release.
 */
#include "platform/event_pump.h"

#include <utility>

#include "platform/display.h"
#include "platform/forced_end.h"
#include "platform/render/renderer.h"

namespace platform {

using namespace engine;

namespace {

std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_a: return Key::A;
        default: return std::nullopt;
    }
}

}  // namespace

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // The signal only sets a flag, so it is looked up here, once per pump, even when no event
    // came.
    if (HangUpAsQuit::Caught()) App().quit = true;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: App().quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); break;
        // A device reset loses the textures' contents, so the renderer must stop relying on them.
        case SDL_RENDER_DEVICE_RESET: renderer_.ForgetTextures(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION:
            // The position is kept even with no button down, since a wheel event is sent with it.
            pointer_ = ToPixel(event.motion.x, event.motion.y);
            if (touching_) engine_.SendTouch(TouchPhase::Moved, pointer_);
            break;
        case SDL_MOUSEWHEEL: engine_.SendWheel(event.wheel.preciseY, pointer_); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: engine_.SendText(event.text.text); break;
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
    }
}

void EventPump::HandleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Other buttons are turned away before the exchange, so they cannot alter touching_. A release
    // without a known press finds it false already and is dropped.
    if (event.button != SDL_BUTTON_LEFT || std::exchange(touching_, down) == down) return;
    pointer_ = ToPixel(event.x, event.y);
    engine_.SendTouch(down ? TouchPhase::Began : TouchPhase::Ended, pointer_);
}

void EventPump::HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyFor(event.keysym.sym);
    // A held key sends one press, except Backspace, which goes on deleting.
    if (key && (!event.repeat || key == Key::Backspace)) engine_.SendKey(*key, event.state == SDL_PRESSED);
}

void EventPump::SetInBackground(bool inBackground) {
    // Minimizing may bring both MINIMIZED and HIDDEN; only the first changes the state and reaches
    // the engine.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // The button's release may come later or not at all. With the touch forgotten, a late one is
    // ignored by HandleButton.
    if (inBackground) touching_ = false;
    engine_.SetPaused(inBackground);
}

void EventPump::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) touching_ = false;
    engine_.SetFocused(focused);
}

Vec2 EventPump::ToPixel(int x, int y) const {
    // In a window 540 points wide with 1080 pixels, x = 100 becomes 200. The ratio is asked for
    // anew each time, so it follows a move to another screen.
    return Vec2(x, y) * display_.PixelsPerPoint();
}

}  // namespace platform
