/*
 * Fills the node's rectangle as four bands around the window, or as one piece when no part of the
 * window falls inside it.
 */
#include "battle/tutorial/shade.h"

#include "engine/render/painter.h"

namespace game {

void Shade::Draw(Painter& painter) const {
    const Rect& all = painter.rect();
    const Rect hole = window ? painter.toWorld().Inverse().Bounds(*window).Intersection(all) : Rect{};
    if (hole.IsEmpty()) return painter.Fill(all, color);

    // These two bands span the full width, so the side bands cover just the hole's height.
    painter.Fill(Rect{all.min, {all.max.x, hole.min.y}}, color);
    painter.Fill(Rect{{all.min.x, hole.max.y}, all.max}, color);
    painter.Fill(Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, color);
    painter.Fill(Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, color);
}

}  // namespace game
