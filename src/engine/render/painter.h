#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

/// What a Graphic draws with, in its node's own space. The painter applies the node's transform, the opacity of its
/// canvas groups and its clipping, and batches the quads.
class Painter {
public:
    /// The node's rectangle.
    const Rect& rect() const;
    /// From the node's space to the world.
    const Affine& toWorld() const;

    void Fill(const Rect& area, Color color);
    /// A four-cornered shape with a colour at each corner, given in order around it.
    void Fill(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);

    /// Stretches `source`, a part of the picture in fractions from its bottom left, over `area`. The picture is
    /// rasterised for the size at which that makes it appear. `grey` takes the colour out, from 0 to 1.
    void Draw(const Picture& picture, const Rect& area, Color color, float grey = 0,
              const Rect& source = {{0, 0}, {1, 1}});
    /// Draws the picture's view box through `place`, for things that turn within their node.
    void Draw(const Picture& picture, const Affine& place, Color color, float grey = 0);
    /// Fills `area` with a nine-slice picture. Its borders shrink in proportion where the area is too small for them.
    void DrawSliced(const Picture& picture, const Rect& area, Color color, float grey = 0);

    /// One character with the start of its baseline at `pen`. With `outline` (in ems) above 0, the character grown by
    /// that much instead.
    void DrawGlyph(char32_t character, Vec2 pen, float fontSize, Color color, float outline = 0);
};

}  // namespace engine
