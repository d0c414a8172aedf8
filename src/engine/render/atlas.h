#pragma once

#include "engine/core/math.h"

namespace engine {

struct Picture;

/// One of the platform's textures. Null stands for plain colour.
using TextureHandle = void*;

/// Where the pixels of a picture or a glyph are kept.
struct AtlasRegion {
    TextureHandle texture = nullptr;
    /// The part that is not blank, with y up: in fractions of a picture, or in ems from a glyph's pen.
    Rect ink;
    /// The texture coordinates of the ink's `min` and `max`.
    Vec2 uvMin{0}, uvMax{0};
    /// The pixels across the whole picture, or across one em.
    Vec2 pixels{0};
    /// It has a texture of its own and nothing shows through it.
    bool opaque = false;
};

/// How light a colour is with its colour taken out.
constexpr float Luminance(const Color& color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

/// The platform's store of rasterised art. What it hands out is good until the end of the frame.
class Atlas {
public:
    virtual ~Atlas() = default;

    /// `pixelsPerUnit` is how large one unit of the picture, or of the font size, appears on the screen.
    virtual const AtlasRegion& Find(const Picture& picture, float pixelsPerUnit, bool grey) = 0;
    virtual const AtlasRegion& FindGlyph(char32_t character, float fontSize, float outline, float pixelsPerUnit) = 0;
    /// A white spot, on `preferred` if that has one, so that plain colour can join the batch before it.
    virtual const AtlasRegion& FindWhite(TextureHandle preferred) = 0;
};

}  // namespace engine
