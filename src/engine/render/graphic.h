#pragma once

#include <optional>

#include "engine/async/tween.h"
#include "engine/core/node.h"

namespace engine {

class Painter;

/// The base of everything that is drawn, in the world or in the interface. Graphics are drawn by sorting order and,
/// within one order, in tree order.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Takes the colour out, from 0 to 1. A GreyOut above the graphic does the same for a whole control.
    float grey = 0;
    /// When empty, the order of the nearest Canvas above, or 0.
    std::optional<int> sortingOrder;
    /// Within its order, what stands lower on the screen is drawn later, after all that is not sorted this way.
    bool sortByHeight = false;
    /// Touches on the node's rectangle stop here instead of reaching what lies behind. The node of a control takes
    /// touches without this.
    bool blocksTouches = false;

    Graphic() : Component(StageRole::Graphic) {}

    virtual void Draw(Painter& painter) const = 0;
    /// Called just before the graphic drawn before this one, to ask for what Draw will read that lies apart from it.
    virtual void PrefetchForDrawing() const {}
};

Tween Fade(Graphic& graphic, float alpha, float seconds);

}  // namespace engine
