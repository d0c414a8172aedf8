#include "platform/display.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/forced_end.h"
#include "platform/system.h"

namespace platform {

using engine::Vec2;

namespace {

constexpr float kShareOfDesktop = 0.9f;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a window that nobody can see.
void ChooseDesktopDriver() {
    if (std::string_view(SDL_GetPlatform()) != "Linux" || IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("there is no display to open a window on");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : !x11 ? "wayland" : "x11,wayland");
}

/// Left to itself, the allocator keeps the room of a large bitmap for every thread that ever made one: some 20 MB.
void KeepHeapSmall() {
#ifdef __GLIBC__
    // A software graphics driver takes and frees a few megabytes in every frame, which should stay at hand.
    constexpr int kMegabyte = 1024 * 1024, kOwnMappingFrom = 2 * kMegabyte, kMostKeptFree = 8 * kMegabyte;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kMostKeptFree);
    mallopt(M_ARENA_MAX, 2);
#endif
}

/// What a window may take of the desktop, so that it is seen whole, title bar and all.
std::optional<Vec2> DesktopRoom() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
    return Vec2(desktop.w, desktop.h) * kShareOfDesktop;
}

Vec2 SizeForDesktop() {
    const auto room = DesktopRoom();
    if (!room) return engine::kCanvasSize / 2.f;
    return Vec2{9, 16} * std::floor(std::min(room->x / 9, room->y / 16));
}

/// A size that was asked for, made smaller where the desktop has no room for it, in the same shape.
Vec2 FitToDesktop(Vec2 asked) {
    const auto room = DesktopRoom();
    if (!room) return asked;
    const float scale = std::min({1.f, room->x / asked.x, room->y / asked.y});
    return Vec2(std::max(std::floor(asked.x * scale), static_cast<float>(kLeastWidth)),
                std::max(std::floor(asked.y * scale), static_cast<float>(kLeastHeight)));
}

}  // namespace

Display::Video::Video(Kind kind) {
    KeepHeapSmall();
    if (kind == Kind::Desktop) {
        ChooseDesktopDriver();
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open the display");
    if (kind == Kind::Desktop && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") WatchDisplayConnection();
}

Display::Display(Kind kind, std::optional<Vec2> size) : video_(kind) {
    const bool onDesktop = kind == Kind::Desktop;
    const Vec2 points = !size ? SizeForDesktop() : onDesktop ? FitToDesktop(*size) : *size;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_HIDDEN | (onDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window_ = Own(SDL_CreateWindow("Tarnvoss", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(points.x), static_cast<int>(points.y), flags),
                  "cannot open a window");
    renderer_ = Own(SDL_CreateRenderer(window(), -1, onDesktop ? SDL_RENDERER_PRESENTVSYNC : 0), "cannot draw");
    if (onDesktop) SDL_SetWindowMinimumSize(window(), kLeastWidth, kLeastHeight);
}

Vec2 Display::PixelSize() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return Vec2(width, height);
}

Vec2 Display::PixelsPerPoint() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window(), &width, &height);
    return PixelSize() / Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace platform
