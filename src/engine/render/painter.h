#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/alike_drawings.h"
#include "engine/render/clipping.h"
#include "engine/render/draw_list.h"
#include "engine/render/look_ahead.h"
#include "engine/render/picture.h"
#include "engine/render/stage.h"

namespace engine {

class Atlas;
struct AtlasRegion;

/// What a Graphic draws with, in its node's own space: it turns pictures, glyphs and fills into quads through the
/// node's transform and the opacity of its canvas groups. The graphics to paint come from the Stage's walk, or from
/// LookAhead; PaintClip leaves out what cannot show, and the DrawList cuts the quads to their clip and batches them.
class Painter {
public:
    Painter(Atlas& atlas, DrawList& list) : atlas_(atlas), list_(list) {}

    /// Fills the list with the running engine's frame, or only tells the atlas what is to come.
    void PaintFrame(Reach reach = Reach::Screen);

    /// Whether this frame only tells the atlas what is to come, so that what draws nothing yet may show what it will.
    bool IsLookingAhead() const { return reach_ != Reach::Screen; }

    /// The node's rectangle.
    const Rect& rect() const { return placement_.rect; }
    /// From the node's space to the world.
    const Affine& toWorld() const { return placement_.toWorld; }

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

    /// Runs `draw`, unless a graphic of the same likeness was drawn earlier in this frame at the same size, turn and
    /// opacity: then what that one drew is only moved to where this one stands.
    template <class Draw>
    void DrawAlike(const Likeness& likeness, const Draw& draw) {
        const AlikeDrawings::Stance stance{toPixel_, placement_.alpha, placement_.grey};
        if (alike_.Replay(likeness, stance, list_, clip_.pixels())) return;
        AlikeDrawings::Recording recording(alike_);
        draw();
        recording.Keep(likeness, stance);
    }

private:
    using Rgba = std::array<std::uint8_t, 4>;

    bool Shows(const Affine& toPixel, const Rect& area, Color color) const;
    Rgba Ink(Color color, float grey = 0) const;
    template <class Paint>
    void WithRegions(const Picture& picture, float pixelsPerUnit, Color color, float grey, const Paint& paint);
    void AddRegion(const AtlasRegion& region, const Affine& toPixel, const Rect& part, Rgba ink);

    Atlas& atlas_;
    DrawList& list_;
    std::vector<Placed<Graphic>> graphics_;
    Reach reach_ = Reach::Screen;

    // Of the graphic that is being drawn.
    Placement placement_;
    Affine toPixel_;
    float pixelsPerUnit_ = 1;
    PaintClip clip_;

    /// The last ink mixed, as the parts of a figure or the letters of a text are mostly all in one.
    struct Mixed {
        Color color{std::numeric_limits<float>::quiet_NaN()};
        float grey = 0, alpha = 0;
        Rgba ink{};
    };
    mutable Mixed mixed_;

    AlikeDrawings alike_;
};

}  // namespace engine
