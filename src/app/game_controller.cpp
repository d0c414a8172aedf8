#include "app/game_controller.h"

#include "engine/core/host.h"

namespace game {

void GameController::Initiate() {
    node().KeepAcrossScenes();
    App().runInBackground = false;
}

void GameController::FirstFrame() {
    InitControllers();
}

void GameController::InitControllers() {
    Log::SetEnabled(false);
}

}  // namespace game
