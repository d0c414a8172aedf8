#include "platform/forced_end.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(__linux__) || defined(__FreeBSD__)
#include <dlfcn.h>
#define TARNVOSS_HAS_X11 1
#endif

namespace platform {

namespace {

volatile std::sig_atomic_t hungUp = 0;

void OnHangUp(int) {
    hungUp = 1;
}

struct SavedActions {
    struct sigaction hangUp {
    }, brokenPipe{};
    bool taken = false;
};

SavedActions& Saved() {
    static SavedActions saved;
    return saved;
}

std::function<void()>& LastSave() {
    static std::function<void()> lastSave;
    return lastSave;
}

#ifdef TARNVOSS_HAS_X11
/// Xlib's own end prints "XIO: fatal IO error" and exits: the game ends the same way, once it has saved.
[[noreturn]] int OnDisplayLost(void*) {
    std::fputs("tarnvoss: the connection to the display was lost\n", stderr);
    if (auto lastSave = std::exchange(LastSave(), nullptr)) {
        try {
            lastSave();
            std::fputs("tarnvoss: the game was saved\n", stderr);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tarnvoss: the game could not be saved: %s\n", error.what());
        } catch (...) {
            std::fputs("tarnvoss: the game could not be saved\n", stderr);
        }
    }
    std::fflush(nullptr);
    // Nothing else may run: whatever is left would talk to the display that has gone.
    std::_Exit(EXIT_FAILURE);
}
#endif

}  // namespace

HangUpAsQuit::HangUpAsQuit() {
    SavedActions& saved = Saved();
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, nullptr, &saved.hangUp);
    if (saved.hangUp.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
    // Standard error may be a pipe to a pager that closed with the terminal.
    action.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &action, &saved.brokenPipe);
    saved.taken = true;
}

HangUpAsQuit::~HangUpAsQuit() {
    SavedActions& saved = Saved();
    if (!std::exchange(saved.taken, false)) return;
    sigaction(SIGHUP, &saved.hangUp, nullptr);
    sigaction(SIGPIPE, &saved.brokenPipe, nullptr);
}

bool HangUpAsQuit::Caught() {
    return hungUp != 0;
}

void SetLastSave(std::function<void()> lastSave) {
    LastSave() = std::move(lastSave);
}

void WatchDisplayConnection() {
#ifdef TARNVOSS_HAS_X11
    // The windowing library brought Xlib in, if it drives an X display; its headers are not needed for one call.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = int (*)(void*);
    if (const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"))) {
        setHandler(OnDisplayLost);
    }
    dlclose(xlib);
#endif
}

}  // namespace platform
