/*
 * Turns a picture, by way of SVG, or a glyph, by way of the typeface, into a bitmap with the
 * measures needed to place it. Pictures are sized, drawn in bands on several threads, and then
 * measured for ink. Bitmap rows count down from the top while the engine's heights count up, so
 * both paths turn y over.
 */
#include "platform/render/rasterise.h"

#include <SDL_image.h>

#include <future>
#include <thread>

#include "engine/render/picture.h"
#include "platform/render/typeface.h"
#include "platform/sdl.h"

namespace platform {

using engine::Vec2;

namespace {

/// A larger picture is cut into bands that are drawn side by side, so that a backdrop does not hold up its scene.
constexpr int kPixelsPerBand = 100'000;
constexpr unsigned kMostBands = 6;
constexpr float kLargestSide = 4096;

void DrawRows(const engine::Picture& picture, Bitmap& target, int top, int bottom) {
    // Row 0 is at height 1 and the row past the last at 0, so a band's bottom row gives the lower
    // corner of its box.
    const auto heightOf = [&](int row) { return 1 - static_cast<float>(row) / static_cast<float>(target.height); };
    const engine::Rect band{picture.box.At({0, heightOf(bottom)}), picture.box.At({1, heightOf(top)})};
    const std::string svg = engine::FramedSvg(picture, band, target.width, bottom - top);

    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = stream ? IMG_LoadSVG_RW(stream) : nullptr;
    if (stream) SDL_RWclose(stream);
    const auto rows = Own(drawn, "cannot draw the picture " + picture.name);
    if (rows->w != target.width || rows->h != bottom - top) {
        throw std::runtime_error("the picture " + picture.name + " came out at the wrong size");
    }
    target.CopyRows(*rows, top);
}

}  // namespace

Bitmap Rasterise(const engine::Picture& picture, int width, int height) {
    Bitmap bitmap(width, height);
    // 1000 by 500 pixels make 5 bands if the machine runs that many threads; under 200,000 pixels
    // it is one.
    const int bands = std::clamp<int>(width * height / kPixelsPerBand, 1,
                                      std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands));
    const auto drawBand = [&](int band) {
        // Each band ends where the next begins, whatever the rounding: 100 rows in 3 bands split
        // at 33 and 66.
        DrawRows(picture, bitmap, height * band / bands, height * (band + 1) / bands);
    };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, drawBand, band));
    // Should this throw, the futures still wait for their threads as they are destroyed, before
    // the bitmap that those draw into goes.
    drawBand(0);
    for (auto& other : others) other.get();
    return bitmap;
}

Rasterised RasterisePicture(const engine::Picture& picture, float pixelsPerUnit, bool grey) {
    // The longer side stays within the limit: 100 units at 50 pixels each would be 5000, so the
    // scale drops to 40.96.
    pixelsPerUnit = std::min(pixelsPerUnit, kLargestSide / std::max(picture.size().x, picture.size().y));
    const auto pixelsAlong = [&](int axis) {
        return std::max<int>(1, std::lround(picture.size()[axis] * pixelsPerUnit));
    };
    Bitmap bitmap = Rasterise(picture, pixelsAlong(0), pixelsAlong(1));
    bitmap.BleedColour();
    if (grey) bitmap.MakeGrey();

    // The slices are measured from the picture's edges, so those must stay.
    const PixelRect part =
        picture.slices == engine::Insets{} ? bitmap.InkBounds(1) : PixelRect{0, 0, bitmap.width, bitmap.height};
    const Vec2 pixels(bitmap.width, bitmap.height);
    // As fractions of the whole bitmap, from the bottom: in 100 rows, a part 30 high that starts
    // at row 10 spans 0.6 to 0.9.
    const engine::Rect ink{Vec2(part.x, bitmap.height - part.y - part.height) / pixels,
                           Vec2(part.x + part.width, bitmap.height - part.y) / pixels};
    return {std::move(bitmap), part, ink, pixels};
}

Rasterised RasteriseGlyph(Typeface& typeface, char32_t character, int pixelsPerEm, float outline) {
    const auto em = static_cast<float>(pixelsPerEm);
    auto [bitmap, left, top] = typeface.Rasterise(character, pixelsPerEm, outline * em);
    const PixelRect whole{0, 0, bitmap.width, bitmap.height};
    // In ems, not fractions of the bitmap: with 50 pixels to the em, a top of 40 and 50 rows span
    // -0.2 to 0.8.
    const engine::Rect ink{Vec2(left, top - bitmap.height) / em, Vec2(left + bitmap.width, top) / em};
    return {std::move(bitmap), whole, ink, Vec2{em}};
}

}  // namespace platform
