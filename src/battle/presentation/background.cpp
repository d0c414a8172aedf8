/*
 * Lays out the scenery afresh on each frame, so it follows a change of the view's size, and picks
 * the pictures once, on creation, by the parity of the map index.
 */
#include "battle/presentation/background.h"

#include "data/modules/data_map.h"
#include "engine/core/screen.h"
#include "engine/world/sprite.h"

namespace game {

void Background::Frame() {
    const Vec2 view = Screen::WorldRect().size();
    // Blends the scale that fits the width with the one that fits the height. A view of 20 by 10
    // over a map of 10 by 10 gives 2 and 1, and a mapScaleLerp of 0.5 makes that 1.5.
    const float mapScale = Lerp(view.x / mapWidth, view.y / mapHeight, Clamp01(mapScaleLerp));
    tBackground->scale = Vec2{std::max(mapScale, minScale)};
    tForegroundLeft->position = {-view.x / 2, 0};
    tForegroundRight->position = {view.x / 2, 0};
}

void GUIBackground::Created() {
    const bool isDesert = Data<DataMap>().GetMapIndex() % 2 != 0;
    for (const Piece& piece : pieces) piece.render->SetPicture(isDesert ? piece.bgDesert : piece.bgForest);
}

}  // namespace game
