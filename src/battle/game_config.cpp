/*
 * Passes a change of cell size on to the battle's LandManager.
 */
#include "battle/game_config.h"

#include "battle/board/land_manager.h"
#include "battle/game_manager.h"

namespace game {

void GameConfig::OnCellSizeUpdate() {
    GameManager::Instance().landManager->OnCellSizeUpdate();
}

}  // namespace game
