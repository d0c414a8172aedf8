/*
 * Moves the tile offset by speed times frame time, so the pace doesn't depend on the frame rate.
 */
#include "home/loot/background_scroll.h"

#include "engine/ui/image.h"

namespace game {

void BackgroundScroll::Frame() {
    if (isScroll_) node().Require<Image>().tileOffset.x -= speed * Time::Delta();
}

}  // namespace game
