/*
 * Gives what SDL hands out one owner: SdlPtr picks the freeing function by type, and Own turns
 * null into an exception.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_PixelFormat* format) const { SDL_FreeFormat(format); }
    // Takes any other type, such as SDL's strings and locale lists, so a type with its own
    // destroying function needs an overload here.
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes over what SDL has just made, or throws `what` with SDL's reason.
template <class T>
SdlPtr<T> Own(T* made, const std::string& what) {
    if (!made) ThrowSdlError(what);
    return SdlPtr<T>(made);
}

}  // namespace platform
