#pragma once

#include <functional>

/// Ends that the desktop forces on a running game, which must cost the player nothing unsaved: the terminal that
/// started it closing (SIGHUP) and the display's connection going. SIGINT, SIGTERM and closing the window come as
/// SDL's request to quit.
namespace platform {

/// While it lives, SIGHUP asks the game to quit, as closing the window does, and a write to a closed pipe fails where
/// it would have killed the game. A SIGHUP that was ignored when the game began, as under nohup, stays ignored.
class HangUpAsQuit final {
public:
    HangUpAsQuit();
    ~HangUpAsQuit();
    HangUpAsQuit(const HangUpAsQuit&) = delete;
    HangUpAsQuit& operator=(const HangUpAsQuit&) = delete;

    /// A SIGHUP came.
    static bool Caught();
};

/// The X display's connection cannot come back once it has gone, and the windowing library ends the process then. Up
/// to that end, `lastSave` is run first, from inside the call that found the loss: it must not touch the display.
/// Then the game exits with a failure. Set while the game runs, and empty otherwise.
void SetLastSave(std::function<void()> lastSave);
/// Takes over the end of a lost X display, once its library is loaded. Nothing on other displays.
void WatchDisplayConnection();

}  // namespace platform
