#include "engine/render/graphic.h"

namespace engine {

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Animate(graphic, graphic.color.a, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Animate(graphic, 0, 1, seconds, [&graphic, color, from = std::optional<Color>()](float t) mutable {
        if (!from) from = graphic.color;
        graphic.color = Lerp(*from, color, t);
    });
}

}  // namespace engine
