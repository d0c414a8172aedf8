#pragma once

#include <SDL_ttf.h>

#include "platform/render/bitmap.h"

namespace platform {

/// The game's font file, open at one size at a time.
class Typeface final {
public:
    /// White, with a blank pixel all round. Its top left lies `left` pixels right of the pen and `top` above it.
    struct Glyph {
        Bitmap bitmap;
        int left = 0, top = 0;
    };

    explicit Typeface(int pixelsPerEm);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    TTF_Font* font() const { return font_; }
    /// The character, grown by `outline` pixels.
    Glyph Rasterise(char32_t character, int pixelsPerEm, float outline);

private:
    TTF_Font* font_ = nullptr;
    int pixelsPerEm_;
};

}  // namespace platform
