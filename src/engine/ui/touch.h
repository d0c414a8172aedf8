#pragma once

#include "engine/core/node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A component that takes touches on its node's rectangle. A touch goes to the topmost target or blocking graphic
/// under it, and from there to the nearest target at or above that node. Once the finger has travelled, the nearest
/// target that drags along that axis takes the touch over, and it is no longer a click. Points are in the world.
class TouchTarget : public Component {
public:
    /// When off, it swallows touches without answering them.
    bool interactable = true;

    virtual void Pressed(Vec2 /*point*/) {}
    /// Follows every Pressed, also when the touch is cancelled or taken over.
    virtual void Released() {}
    /// The finger was lifted over the target that it pressed.
    virtual void Clicked() {}

    /// While it is, a touch anywhere inside it presses it instead of what the finger landed on.
    virtual bool IsGliding() const { return false; }
    virtual bool Drags(Axis /*axis*/) const { return false; }
    virtual void DragBegan(Vec2 /*point*/) {}
    virtual void Dragged(Vec2 /*point*/) {}
    /// With the finger's velocity, in world units a second.
    virtual void DragEnded(Vec2 /*velocity*/) {}
    /// Answers whether it used the mouse wheel; otherwise the target above is asked.
    virtual bool Wheeled(float /*notches*/) { return false; }
};

/// Keeps touches on what lies below its node from the targets above it, so that a dialog on a page does not turn it.
class TouchBarrier final : public Component {};

namespace Touches {

/// While off, the interface answers no touches. Loading a scene switches it on again.
void SetEnabled(bool enabled);
bool IsEnabled();
/// The node that a touch at this world point would land on, if any.
Node* HitTest(Vec2 point);
/// Whether the finger is on the interface rather than on the world behind it.
bool IsPointerOverInterface();

}  // namespace Touches

namespace detail {
void DispatchTouches();
}

}  // namespace engine
