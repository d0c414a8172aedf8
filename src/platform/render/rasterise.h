#pragma once

#include "engine/core/math.h"
#include "platform/render/bitmap.h"

namespace engine {
struct Picture;
}

// These may be called from any thread, and throw when something cannot be drawn.
namespace platform {

class Typeface;

/// A picture or a glyph, ready to go into a texture.
struct Rasterised {
    Bitmap bitmap;
    /// The part of the bitmap that is worth keeping.
    PixelRect part;
    /// As in engine::AtlasRegion.
    engine::Rect ink;
    engine::Vec2 pixels;
};

/// The picture's box stretched over so many pixels.
Bitmap Rasterise(const engine::Picture& picture, int width, int height);

Rasterised RasterisePicture(const engine::Picture& picture, float pixelsPerUnit, bool grey);
/// `outline` is in ems.
Rasterised RasteriseGlyph(Typeface& typeface, char32_t character, int pixelsPerEm, float outline);

}  // namespace platform
