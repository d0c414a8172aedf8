#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <sys/prctl.h>
#endif
#if defined(__linux__) || defined(__FreeBSD__)
#include <sys/wait.h>
#include <unistd.h>
#define TARNVOSS_BOX_IN_A_CHILD 1
#endif

#include "platform/sdl.h"
#include "platform/system.h"

namespace platform {

namespace {

/// The box takes its letters at 12 points; its widest are about an em wide. Its frame and margins take the rest.
constexpr float kLetterPoints = 12, kShareOfScreen = 0.8f, kMarginPixels = 80;
constexpr std::size_t kFewestColumns = 20, kMostColumns = 72;

bool HasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

/// As many letters as a line of the box may hold and still be seen whole on the screen.
std::size_t ColumnsForScreen() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return kMostColumns;
    SDL_Rect desktop{};
    float dotsPerInch = 0;
    const bool measured = SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.w > 0;
    if (SDL_GetDisplayDPI(0, nullptr, &dotsPerInch, nullptr) != 0 || dotsPerInch < 72) dotsPerInch = 96;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!measured) return kMostColumns;
    const float em = kLetterPoints * dotsPerInch / 72;
    const float columns = (desktop.w * kShareOfScreen - kMarginPixels) / em;
    return std::clamp(static_cast<std::size_t>(std::max(columns, 0.f)), kFewestColumns, kMostColumns);
}

bool ShowBox(const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tarnvoss", text.c_str(), nullptr) == 0;
}

#ifdef TARNVOSS_BOX_IN_A_CHILD
void EndTheBox(int) {
    // The child leads a group of its own, which holds whatever it started to draw the box.
    kill(0, SIGKILL);
}

/// The box is shown by a child that goes when the game goes, however it goes, and takes with it any helper that the
/// windowing library starts for the box. Else a box that outlives a killed game would stay on screen.
bool ShowBoxInAChild(const std::string& text) {
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child < 0) return ShowBox(text);
    if (child == 0) {
        setpgid(0, 0);
        struct sigaction action {};
        action.sa_handler = EndTheBox;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
#ifdef __linux__
        prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
        // The game may have gone before the child was told to follow it.
        if (getppid() != game) _exit(EXIT_FAILURE);
        _exit(ShowBox(text) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}
#endif

}  // namespace

std::string WrapText(std::string_view text, std::size_t columns) {
    columns = std::max<std::size_t>(columns, 1);
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    while (!text.empty()) {
        if (text.front() == '\n') {
            breakLine();
            text.remove_prefix(1);
            continue;
        }
        if (text.front() == ' ') {
            if (lineLength > 0 && lineLength < columns) {
                wrapped += ' ';
                ++lineLength;
            }
            text.remove_prefix(1);
            continue;
        }
        std::string_view word = text.substr(0, text.find_first_of(" \n"));
        // A space that the line ended on is no use to it.
        if (lineLength > 0 && lineLength + word.size() > columns) {
            if (wrapped.back() == ' ') wrapped.pop_back();
            breakLine();
        }
        while (word.size() > columns - lineLength) {
            // A word too long for a line of its own, such as a path, is cut after its last slash that fits.
            const std::size_t room = columns - lineLength;
            const std::size_t slash = word.substr(0, room).rfind('/');
            const std::size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1 : room;
            wrapped += word.substr(0, cut);
            text.remove_prefix(cut);
            word.remove_prefix(cut);
            breakLine();
        }
        wrapped += word;
        lineLength += word.size();
        text.remove_prefix(word.size());
    }
    return wrapped;
}

bool ShowFailure(const std::string& message) {
    if (!HasDisplay()) return false;
    const std::string text = WrapText(message, ColumnsForScreen());
#ifdef TARNVOSS_BOX_IN_A_CHILD
    return ShowBoxInAChild(text);
#else
    return ShowBox(text);
#endif
}

}  // namespace platform
