#pragma once

#include <concepts>
#include <string>

#include "app/prelude.h"

namespace game::kit {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// Where a widget goes: its centre, measured from a point of its parent with y pointing up, and its size. Without a
/// size the widget takes its usual one.
///
///     {0, 110}    {0, 110, 400, 120}    {-90, -90, Anchor::TopRight}    {0, 90, 400, 120, Anchor::Bottom}    Fill(24)
struct Box {
    Vec2 position{0}, size{0};
    Vec2 anchorMin = Anchor::Centre, anchorMax = Anchor::Centre;

    Box() = default;
    Box(Vec2 centre, Vec2 extent = Vec2{0}, Vec2 anchor = Anchor::Centre)
        : position(centre), size(extent), anchorMin(anchor), anchorMax(anchor) {}
    Box(Number auto x, Number auto y, Vec2 anchor = Anchor::Centre) : Box(Vec2(x, y), Vec2{0}, anchor) {}
    Box(Number auto x, Number auto y, Number auto width, Number auto height, Vec2 anchor = Anchor::Centre)
        : Box(Vec2(x, y), Vec2(width, height), anchor) {}

    /// This box, with `usual` for its size unless it has one or stretches.
    Box OrSized(Vec2 usual) const;
};

/// The whole parent, less the margins.
Box Fill(float margin = 0);
Box Fill(float left, float top, float right, float bottom);
/// The parent's whole width, `inset` away from its top or its bottom edge.
Box TopStrip(float height, float inset = 0, float sideMargin = 0);
Box BottomStrip(float height, float inset = 0, float sideMargin = 0);

/// An empty node, to hold other widgets.
Node& Group(Node& parent, std::string name, const Box& box = Fill());
/// Lays out a node that is already there, such as the root of a template.
Node& Place(Node& node, const Box& box);
/// Lets touches pass through the node and all that is below it.
void IgnoreTouches(Node& node);

}  // namespace game::kit
