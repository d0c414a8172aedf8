#include "platform/render/rasterise.h"

#include <SDL_image.h>

#include <future>
#include <thread>

#include "engine/render/picture.h"
#include "platform/sdl.h"

namespace platform {

namespace {

/// A larger picture is cut into bands that are drawn side by side, so that a backdrop does not hold up its scene.
constexpr int kPixelsPerBand = 100'000;
constexpr unsigned kMostBands = 6;

void DrawRows(const engine::Picture& picture, Bitmap& target, int top, int bottom) {
    const auto heightOf = [&](int row) { return 1 - static_cast<float>(row) / static_cast<float>(target.height); };
    const engine::Rect band{picture.box.At({0, heightOf(bottom)}), picture.box.At({1, heightOf(top)})};
    const std::string svg = engine::FramedSvg(picture, band, target.width, bottom - top);

    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = stream ? IMG_LoadSVG_RW(stream) : nullptr;
    if (stream) SDL_RWclose(stream);
    const Bitmap rows(*Own(drawn, "cannot draw the picture " + picture.name));
    if (rows.width != target.width || rows.height != bottom - top) {
        throw std::runtime_error("the picture " + picture.name + " came out at the wrong size");
    }
    std::copy(rows.pixels.begin(), rows.pixels.end(), &target.At(0, top));
}

}  // namespace

Bitmap Rasterise(const engine::Picture& picture, int width, int height) {
    Bitmap bitmap(width, height);
    const int bands = std::clamp<int>(width * height / kPixelsPerBand, 1,
                                      std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands));
    const auto drawBand = [&](int band) {
        DrawRows(picture, bitmap, height * band / bands, height * (band + 1) / bands);
    };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, drawBand, band));
    drawBand(0);
    for (auto& other : others) other.get();
    return bitmap;
}

}  // namespace platform
