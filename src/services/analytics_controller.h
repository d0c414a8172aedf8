#pragma once

#include <string>
#include <string_view>

#include "app/constant.h"
#include "app/prelude.h"

namespace game {

namespace AnalyticsEvent {
inline constexpr const char* CLAIM_DAILY_LOGIN = "CLAIM_DAILY_LOGIN";
inline constexpr const char* CLAIM_DAILY_LOGIN_BY_VIEW_AD = "CLAIM_DAILY_LOGIN_BY_VIEW_AD";
inline constexpr const char* WATCH_AD_HOME_SCREEN = "WATCH_AD_HOME_SCREEN";
inline constexpr const char* UPGRADE_HEROES = "UPGRADE_HEROES";
inline constexpr const char* SOUNDS_CONTROL = "SOUNDS_CONTROL";
inline constexpr const char* OPEN_LOOT_HOME_SCREEN = "OPEN_LOOT_HOME_SCREEN";
inline constexpr const char* EDIT_TEAM = "EDIT_TEAM";
inline constexpr const char* VIEW_TEAM = "VIEW_TEAM";
inline constexpr const char* PASSED_TUTORIAL = "PASSED_TUTORIAL";
}  // namespace AnalyticsEvent

/// The only sender of analytics events. Many have another name on the day of the install.
class AnalyticsController final : public Component {
public:
    /// Asks the service once a second, for a minute at most, whether it is ready, and then listens for push messages.
    void Init();
    void InitializeAnalyticsSdk();
    bool IsReady() const { return analyticsReady_; }
    static std::string ConCatString(const std::string& start, const std::string& end) { return start + end; }

    // These are dropped until the service is ready.
    void LogWinLevel(int level);
    void LogLoseLevel(int level);
    void LogIAP(std::string_view shortID);
    void LogFirstPurchase(std::string_view shortID);
    void LogUseGem(Constant::ReasonUseGem reason);
    void LogWatchVideo(Constant::ReasonWatchVideo reason);
    void LogEventWatchVideoAds(Constant::ReasonWatchVideo reason);
    void LogEventFirstSectionTime(int seconds);

    // These are handed over at once.
    void LogEventPurchaseLoot(std::string_view type);
    void LogEventPassedTutorial(int step);
    void LogEventReceivedDailyReward(int day, bool isWatchAd);
    void LogEventWatchAds(Constant::ReasonWatchVideo reason);
    void LogEventUpgradeHero(std::string_view heroName);
    void LogEventControlSound(std::string_view name);
    void LogEventOpenLootScreenHome(std::string_view type);
    void LogEventClickFeatureInGame(std::string_view evName);
    void LogEventPassedStepOfTutorial(int step);

    // So are these, from level 1 on.
    void LogEventEndGame(int mapId, int level, int waveId, bool isWin);
    void LogEventTurnOnWaveNew(int mapId, int level, int waveId, int turn, bool isWin);
    void LogEventToDoStOnWaveNew(int mapId, int level, int waveId, std::string_view param);

    /// It goes when the app quits, once every component has been told: what they logged is handed on first.
    void Destroyed() override;

private:
    Routine InitAnalyticsSdk();
    Routine Listener();
    void OnDependencyStatus(bool available);
    void OnTokenReceived();
    void OnMessageReceived(const std::string& sender);
    void SendWhenReady(std::string_view name, std::string_view parameter, std::string_view value) const;

    int checksStarted_ = 0;
    bool dependenciesAvailable_ = false, analyticsReady_ = false;
};

/// The game controller's.
AnalyticsController& Analytics();

}  // namespace game
