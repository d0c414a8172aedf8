/*
 * Finds the battle screen if none is assigned, and hands wave announcements, their number in
 * yellow, to the banner.
 */
#include "ui/hud/gui_manager.h"

#include "ui/hud/noti.h"
#include "ui/hud/screen_in_game.h"
#include "ui/localization/localization.h"

namespace game {

void GUIManager::Initiate() {
    if (!screenInGame) screenInGame = Scenes::Find<ScreenInGame>();
}

void GUIManager::ShowNotiWave(int wave) {
    waveNoti->ShowNotiWave(fmt::format("{} <color=yellow>{}</color>", Localization::Get("lb_wave"), wave));
}

}  // namespace game
