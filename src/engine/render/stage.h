#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Component;
class Graphic;
class Node;

/// A clip that leaves the whole world in.
inline constexpr Rect kUnclipped{Vec2{-std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::max()}};

/// Where a graphic or a control is, with all that it inherits from the nodes above it.
struct Placement {
    Affine toWorld;
    /// The node's rectangle in its own space.
    Rect rect;
    /// The part of the world that it may show in.
    Rect clip;
    float alpha = 1, grey = 0;
    int sortingOrder = 0;
    bool takesTouches = true, interactable = true;

    bool Contains(Vec2 worldPoint) const;
    /// The part of the rectangle that is not clipped, in the world.
    Rect VisibleRect() const { return toWorld.Bounds(rect).Intersection(clip); }
};

template <class T>
struct Placed {
    T* item;
    Placement placement;
};

/// The one walk over the tree that drawing and hit-testing share. Both lists run from back to front.
namespace Stage {

/// The running graphics that are not faded out by a canvas group. Fills `graphics`, to reuse its storage.
void CollectGraphics(std::vector<Placed<Graphic>>& graphics);
/// Whether the node or any below it has a graphic, active or not, so that drawing can pass by what has none.
bool HasGraphics(const Node& node);
/// The running TouchTargets and the graphics that block touches, less those that a canvas group lets touches through.
std::vector<Placed<Component>> CollectTouchables();

}  // namespace Stage

}  // namespace engine
