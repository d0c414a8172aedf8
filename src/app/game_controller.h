#pragma once

#include <string>

#include "app/game_tables.h"
#include "app/singleton.h"

namespace game {

class AdsController;
class AnalyticsController;
class CurrencyEffect;
class IapController;
class SoundController;
class WaitingBox;

/// The hub that the loading scene makes and that stays for the whole run. It holds the services and starts them.
class GameController final : public MonoSingleton<GameController>, public GameTables {
public:
    /// The controller adds these to its own node. Sounds(), Store(), Ads() and Analytics() are the short ways to them.
    Ref<SoundController> soundController;
    Ref<IapController> iapController;
    Ref<AdsController> adsController;
    Ref<AnalyticsController> analyticsController;

    /// The current scene's reward fly-in, which puts itself here.
    Ref<CurrencyEffect> currencyEffect;

    /// The player's id with an online service. There is none, so it stays empty.
    std::string playerId;
    /// A battle has put a pack into a loot slot, and the home scene has yet to show it arriving.
    bool isClaimNewLoot = false;
    /// The home scene has already waited for the loading screen's tap.
    bool isLoadingHide = false;

    /// Shows the waiting box and returns it.
    WaitingBox& Waiting();

    void Initiate() override;
    void FirstFrame() override;
    void AppQuitting() override { ReportFirstRun(); }

private:
    void InitControllers();
    void ReportFirstRun();
};

}  // namespace game
