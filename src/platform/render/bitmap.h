#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in rows from the top, with straight alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {}) : width(columns), height(rows), pixels(columns * rows, fill) {}
    explicit Bitmap(SDL_Surface& surface);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    bool IsOpaque() const;
    /// The box around all that is not blank, grown by `margin` as far as the bitmap goes. Empty for a blank bitmap.
    PixelRect InkBounds(int margin) const;
    /// Where `part` reaches beyond the bitmap, the pixels of the edge are repeated.
    Bitmap Cropped(const PixelRect& part) const;

    /// Fills the rows from `top` down with a surface of the same width.
    void CopyRows(SDL_Surface& surface, int top);
    void MakeGrey();
    /// Gives blank pixels the colour of the ink beside them, so that filtering leaves no dark fringe.
    void BleedColour();
};

/// A new surface that shares the bitmap's pixels; null on failure.
SDL_Surface* SurfaceOver(Bitmap& bitmap);

}  // namespace platform
