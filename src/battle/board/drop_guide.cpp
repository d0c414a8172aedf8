/*
 * Repaints the merge mark of every tile on each call, so no mark outlives the state it was made
 * for, and moves or hides the landing marker.
 */
#include "battle/board/drop_guide.h"

#include "battle/board/land_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"

namespace game {

void DropGuide::Show(const Tile* landing, const std::function<bool(const Tile&)>& canMergeOn) {
    for (const auto& land : GameManager::Instance().landManager->landList) {
        for (const auto& tile : land->tileList) tile->ShowMergeMark(canMergeOn(tile));
    }
    target->SetActive(landing);
    if (landing) target->SetWorldPosition(landing->Position());
}

void DropGuide::Hide() {
    Show(nullptr, [](const Tile&) { return false; });
}

}  // namespace game
