#include "platform/render/typeface.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl.h"

namespace platform {

namespace {

constexpr Pixel kBlank{255, 255, 255, 0};

/// Spreads the shape by `radius` pixels, which its blank border must have room for. A pixel's coverage tells how far
/// the true edge is from its middle, which keeps the outline smooth at any fraction of a pixel.
Bitmap Grown(const Bitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<float> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            disc.push_back((radius - std::sqrt(static_cast<float>(dx * dx + dy * dy))) * 255);
        }
    }

    Bitmap grown = shape;
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            const int coverage = shape.At(x, y).a;
            const int around =
                shape.At(x - 1, y).a & shape.At(x + 1, y).a & shape.At(x, y - 1).a & shape.At(x, y + 1).a;
            if (coverage == 0 || (coverage & around) == 255) continue;
            auto spread = disc.begin();
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    std::uint8_t& alpha = grown.At(x + dx, y + dy).a;
                    alpha =
                        static_cast<std::uint8_t>(std::clamp<int>(static_cast<int>(*spread++) + coverage, alpha, 255));
                }
            }
        }
    }
    return grown;
}

}  // namespace

Typeface::Typeface(int pixelsPerEm) : pixelsPerEm_(pixelsPerEm) {
    if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
    font_ = TTF_OpenFont(TARNVOSS_FONT, pixelsPerEm);
    if (!font_) {
        TTF_Quit();
        ThrowSdlError("cannot open the font " TARNVOSS_FONT);
    }
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

Typeface::~Typeface() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

Typeface::Glyph Typeface::Rasterise(char32_t character, int pixelsPerEm, float outline) {
    if (pixelsPerEm != pixelsPerEm_ && TTF_SetFontSize(font_, pixelsPerEm) != 0) ThrowSdlError("cannot size the font");
    pixelsPerEm_ = pixelsPerEm;

    int left = 0, top = 0;
    TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, nullptr);
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
    const Bitmap line = surface ? Bitmap(*surface) : Bitmap();
    const PixelRect ink = line.InkBounds(0);
    if (ink.width == 0) return {};

    const int border = static_cast<int>(std::ceil(outline)) + 1;
    Bitmap shape(ink.width + 2 * border, ink.height + 2 * border, kBlank);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) shape.At(border + x, border + y).a = line.At(ink.x + x, ink.y + y).a;
    }
    // The surface is a line of text, which grows to hold a glyph that overhangs the pen or the ascent.
    const int penX = std::max(0, -left), baseline = std::max(TTF_FontAscent(font_), top);
    return {outline > 0 ? Grown(shape, outline) : std::move(shape), ink.x - penX - border, baseline - ink.y + border};
}

}  // namespace platform
