/*
 * Holds the pixel work on RGBA bitmaps: copying from SDL surfaces, finding and cutting out the
 * inked part, greying, and preparing clear edges for filtering. The methods work on the bitmap's
 * own rows of pixels, while SurfaceOver lends those rows to SDL without a copy.
 */
#include "platform/render/bitmap.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "platform/sdl.h"

namespace platform {

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    if (!pixels.empty()) CopyRows(surface, 0);
}

// Writes the surface's rows from row `top` down. The surface must be at least as wide as the
// bitmap, and its rows must fit below `top`.
void Bitmap::CopyRows(SDL_Surface& surface, int top) {
    if (SDL_ConvertPixels(width, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, &At(0, top), width * static_cast<int>(sizeof(Pixel))) != 0) {
        ThrowSdlError("cannot read a surface");
    }
}

bool Bitmap::IsOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

PixelRect Bitmap::InkBounds(int margin) const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && At(first, y).a == 0) ++first;
        // A wholly clear row adds nothing. Past this point the row has ink, which is what stops
        // the scan from the right.
        if (first == end) continue;
        while (At(end - 1, y).a == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // A row with ink makes right at least 1, so 0 means that there was none.
    if (right == 0) return {};
    // Right and bottom lie one past the ink. Ink in columns 3 to 5 of 10, with a margin of 2,
    // gives left 1 and width 7.
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {left, top, std::min(right + margin, width) - left, std::min(bottom + margin, height) - top};
}

Bitmap Bitmap::Cropped(const PixelRect& part) const {
    Bitmap cropped(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        // A part that reaches outside repeats the nearest edge pixels: x = -2 reads columns 0, 0,
        // 0, 1. The bitmap must hold at least one pixel.
        const Pixel* from = &At(0, std::clamp(part.y + y, 0, height - 1));
        Pixel* to = &cropped.At(0, y);
        for (int x = 0; x < part.width; ++x) to[x] = from[std::clamp(part.x + x, 0, width - 1)];
    }
    return cropped;
}

void Bitmap::MakeGrey() {
    for (Pixel& pixel : pixels) {
        const float light = engine::Luminance({1.f * pixel.r, 1.f * pixel.g, 1.f * pixel.b});
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(light + 0.5f);
    }
}

// Gives a clear pixel beside a visible one that neighbour's colour, so that smooth scaling does
// not blend in whatever colour was hidden there.
void Bitmap::BleedColour() {
    for (int y = 0; y < height; ++y) {
        const Pixel *above = &At(0, std::max(y - 1, 0)), *below = &At(0, std::min(y + 1, height - 1));
        Pixel* row = &At(0, y);
        for (int x = 0; x < width; ++x) {
            if (row[x].a != 0) continue;
            const int left = std::max(x - 1, 0), right = std::min(x + 1, width - 1);
            if (!(above[left].a | above[x].a | above[right].a | row[left].a | row[right].a | below[left].a |
                  below[x].a | below[right].a)) {
                continue;
            }
            // The neighbour with the highest alpha wins, and the first of equals.
            row[x] = std::max(
                {above[left], above[x], above[right], row[left], row[right], below[left], below[x], below[right]},
                [](Pixel a, Pixel b) { return a.a < b.a; });
            // Alpha goes back to 0, so the pixel stays unseen and is no source for the next ones:
            // the colour spreads by one pixel only.
            row[x].a = 0;
        }
    }
}

// The surface borrows the pixels: the bitmap must outlive it and keep its size meanwhile.
SDL_Surface* SurfaceOver(Bitmap& bitmap) {
    return SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                              bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
}

}  // namespace platform
