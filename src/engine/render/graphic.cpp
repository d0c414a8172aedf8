/*
 * Fades a graphic by animating the alpha of its color alone.
 */
#include "engine/render/graphic.h"

namespace engine {

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Animate(graphic, graphic.color.a, alpha, seconds);
}

}  // namespace engine
