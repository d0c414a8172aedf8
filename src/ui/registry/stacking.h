#pragma once

#include "app/prelude.h"
#include "engine/core/scenes.h"
#include "engine/render/canvas.h"

namespace game {

/// Puts the canvas one above those of all the active panels of that class.
template <class Panel>
void RaiseOverAll(Canvas& canvas) {
    int highest = 0;
    for (const Panel* panel : Scenes::FindAll<Panel>()) {
        if (panel->canvas) highest = std::max(highest, panel->canvas->sortingOrder);
    }
    canvas.sortingOrder = highest + 1;
}

/// Grows the node from that scale to its full size with a bounce, on real time.
inline Tween PopIn(Node& panel, float fromScale, float seconds) {
    KillTweens(panel);
    panel.scale = Vec2{fromScale};
    return ScaleTo(panel, 1, seconds).Ease(Ease::OutBack).Unscaled();
}

}  // namespace game
