/*
 * Builds the service controllers on one lasting node and starts them later: Initiate fills the
 * references, FirstFrame calls their Init. At quitting it reports the length of the first session.
 */
#include "app/game_controller.h"

#include "data/data_manager.h"
#include "data/modules/data_player.h"
#include "engine/core/host.h"
#include "services/ads/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/store/iap_controller.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"
#include "ui/popups/ui_notify.h"
#include "ui/popups/waiting_box.h"

namespace game {

void GameController::Initiate() {
    node().KeepAcrossScenes();
    App().runInBackground = false;

    soundController = node().Add<SoundController>();
    iapController = node().Add<IapController>();
    adsController = node().Add<AdsController>();
    analyticsController = node().Add<AnalyticsController>();
    if (auto* data = DataManager::Existing()) {
        data->saveFailed.Add(*this, [] { UINotify::Instance().ShowNoti(Localization::Get("lb_save_failed")); });
    }
}

WaitingBox& GameController::Waiting() {
    return WaitingBox::Setup();
}

void GameController::FirstFrame() {
    InitControllers();
}

void GameController::InitControllers() {
    iapController->Init();
    adsController->Init();
    analyticsController->Init();
    // Comes last, so that logging is not switched off until the services have been started.
    Log::SetEnabled(false);
}

void GameController::ReportFirstRun() {
    // A date that was never stored reads as 1970.
    constexpr int kLastYearOfNever = 2020;

    const auto* manager = DataManager::Existing();
    const auto* player = manager ? manager->GetData<DataPlayer>() : nullptr;
    if (!player) return;

    const DateTime installed = player->DataSave().timeInstallGame, now = DateTime::Now();
    // Goes on only on the day of installation, and only while no first close is stored.
    if (installed.Date() != now.Date() || DataManager::FirstTimeCloseGame().Year() > kLastYearOfNever) return;
    // Once this is stored, a later quit on the same day finds a year above 2020 and returns early.
    DataManager::SetFirstTimeCloseGame(now);
    // Installed at 10:00:00 and quit at 10:05:30 gives 330; a clock set back in between gives 0.
    analyticsController->LogEventFirstSectionTime(std::max(0, static_cast<int>(TotalSeconds(now - installed))));
}

}  // namespace game
