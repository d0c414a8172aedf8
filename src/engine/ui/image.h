#pragma once

#include <string_view>

#include "engine/render/graphic.h"

namespace engine {

struct Picture;

/// A picture that fills its node's rectangle. A nine-slice picture always stretches by its slices.
class Image final : public Graphic {
public:
    enum class Fit { Contain, Stretch, Cover, Tile };
    /// The side from which a partly filled image grows.
    enum class FillFrom { Left, Right, Bottom, Top };

    Fit fit = Fit::Contain;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Eats the picture away in patches, from 0 (whole) to 1 (gone).
    float dissolve = 0;
    /// Slides a tiled picture, in canvas units.
    Vec2 tileOffset{0};

    explicit Image(std::string_view picture = {});

    /// The empty name shows nothing.
    void SetPicture(std::string_view name);
    const Picture* picture() const { return picture_; }
    /// Gives the node the picture's own size.
    void SetNativeSize();

    void Draw(Painter& painter) const override;

private:
    /// Draws what lies inside `window` of the picture that covers `whole`.
    void DrawPart(Painter& painter, const Rect& whole, const Rect& window, Color tint) const;
    void DrawTiles(Painter& painter, const Rect& window) const;
    void DrawDissolving(Painter& painter, const Rect& whole, const Rect& window) const;

    const Picture* picture_ = nullptr;
};

/// A plain colour that fills its node's rectangle, for dimming and fading.
class ColorFill final : public Graphic {
public:
    explicit ColorFill(Color fill = kBlack) { color = fill; }

    void Draw(Painter& painter) const override;
};

}  // namespace engine
