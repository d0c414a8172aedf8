#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/clipping.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/stage.h"

namespace engine {

class Atlas;
struct AtlasRegion;

/// What a Graphic draws with, in its node's own space: it turns pictures, glyphs and fills into quads through the
/// node's transform and the opacity of its canvas groups. PaintClip leaves out what cannot show, and the DrawList cuts
/// the quads to their clip and batches them.
class Painter {
public:
    Painter(Atlas& atlas, DrawList& list) : atlas_(atlas), list_(list) {}

    enum class Reach { Screen, BeyondScreen, ShownLater, ShownLaterChanged };

    /// Fills the list with the running engine's frame. Reaching beyond the screen, nothing is clipped: that makes no
    /// picture to show, but tells the atlas what a swipe would bring into view. Reaching what is shown later, it
    /// tells the atlas what the hidden popups hold, however faint; or only those that are new or have changed.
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

    /// All that a graphic's drawing depends on, besides its placement.
    struct Likeness {
        std::array<const void*, 3> what;
        float time;
        Color color;
        float grey;

        bool operator==(const Likeness&) const = default;
    };

    /// Runs `draw`, unless a graphic of the same likeness was drawn earlier in this frame at the same size, turn and
    /// opacity: then what that one drew is only moved to where this one stands. Figures in step, as those of one unit
    /// are, so cost one figure and some moving.
    template <class Draw>
    void DrawAlike(const Likeness& likeness, const Draw& draw) {
        if (DrawnAlike(likeness)) return;
        const std::size_t first = recordedQuads_.size();
        // A drawing that fails part of the way is not kept.
        struct Recording {
            bool& on;
            explicit Recording(bool& flag) : on(flag) { on = true; }
            ~Recording() { on = false; }
        } recording(recording_);
        draw();
        Recorded(likeness, first);
    }

private:
    using Rgba = std::array<std::uint8_t, 4>;

    /// What is shown later is made however faint it stands, as it may be faded in.
    bool ReachesShownLater() const { return reach_ == Reach::ShownLater || reach_ == Reach::ShownLaterChanged; }

    bool Shows(const Affine& toPixel, const Rect& area, Color color) const;
    Rgba Ink(Color color, float grey = 0) const;
    template <class Paint>
    void WithRegions(const Picture& picture, float pixelsPerUnit, Color color, float grey, const Paint& paint);
    void AddRegion(const AtlasRegion& region, const Affine& toPixel, const Rect& part, Rgba ink);
    bool DrawnAlike(const Likeness& likeness);
    void Recorded(const Likeness& likeness, std::size_t firstQuad);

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

    /// What graphics drew in this frame, to be moved for others like them. Each quad is whole, before clipping: while
    /// recording, nothing is left out for where it stands.
    struct RecordedQuad {
        Quad quad;
        TextureHandle texture;
        bool opaque;
    };
    struct Drawing {
        Likeness likeness;
        /// The painter's transform and opacity when it was drawn.
        Affine toPixel;
        float alpha, grey;
        std::size_t firstQuad, quadCount;
        int frame = -1;
    };
    bool recording_ = false;
    int paintedFrames_ = 0;
    std::vector<RecordedQuad> recordedQuads_;
    static constexpr int kDrawingSlotBits = 8;
    static std::size_t SlotOf(const Likeness& likeness);
    std::array<Drawing, std::size_t{1} << kDrawingSlotBits> drawings_{};
};

}  // namespace engine
