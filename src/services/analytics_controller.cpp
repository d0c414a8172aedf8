/*
 * Turns happenings in the game into named events and hands them to the analytics service. Init
 * starts two routines: one keeps asking the service about its dependencies, and the other waits
 * for a yes and then subscribes to push messages. Events take one of two paths. Some are dropped
 * while analyticsReady_ is off, and the others go straight to Send without a look at it. Both
 * paths end in Send, which logs a std::exception from the service and returns.
 */
#include "services/analytics_controller.h"

#include <cctype>

#include "app/game_controller.h"
#include "app/library/colored_text.h"
#include "data/data_manager.h"
#include "data/modules/data_player.h"
#include "services/outside_services.h"

namespace game {

using Constant::ReasonWatchVideo;

namespace {

constexpr float kCheckPeriod = 1;
constexpr int kMostChecks = 60;

// Compares calendar days, not a span of 24 hours: for a game installed at 23:50, this is already
// false at 00:10.
bool IsToday(DateTime time) {
    return time.Date() == DateTime::Now().Date();
}

/// On the day of the install, the name gets the prefix.
std::string DayOne(std::string_view prefix, std::string_view name) {
    // The callers use three prefixes, D1_, Day1_ and DAY_1_. Each is part of the event's name, so
    // making them alike would rename events.
    return fmt::format("{}{}", IsToday(DataManager::TimeInstallGame()) ? prefix : "", name);
}

std::string ShortProductID(std::string_view productID) {
    constexpr std::string_view kPrefix = "com.quorvel.tarnvoss.";
    std::string id;
    // The letters are unsigned because std::isspace and std::tolower are undefined for negative
    // values. Spaces and capitals go first, so that the prefix is found however it was typed.
    for (const unsigned char letter : productID) {
        if (!std::isspace(letter)) id += static_cast<char>(std::tolower(letter));
    }
    // After an erase the rest of the text has moved up to the same position, so the search goes on
    // from there and not one prefix further.
    for (auto at = id.find(kPrefix); at != id.npos; at = id.find(kPrefix, at)) id.erase(at, kPrefix.size());
    return id;
}

// Map 2, level 5, wave 3 give MAP_2_LEVEL_5_WAVE_3. The turn and to-do events add their own part
// at the end.
std::string FormatParamName(int mapId, int level, int waveId) {
    return fmt::format("MAP_{}_LEVEL_{}_WAVE_{}", mapId, level, waveId);
}

// The win, lose and purchase events call this before readiness is looked at, so their line in the
// log does not prove that the event was sent.
template <class Value>
void Trace(std::string_view operation, const Value& value) {
    const std::string line = fmt::format("AnalyticsController.{}() {}", operation, value);
    // The line is passed as an argument and not as the format, so braces in a value are printed as
    // they are.
    Log::Info("{}", Utilities::StringColor(Constant::ColorString::yellow, line));
}

/// A failing service never troubles the caller.
void Send(std::string_view name, std::string_view parameter = {}, std::string_view value = {}) {
    try {
        Outside().analytics->LogEvent(name, parameter, value);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

void AnalyticsController::Init() {
    // Without this, a call after the service is ready would start a second Listener, which would
    // subscribe again.
    if (analyticsReady_) return;
    InitializeAnalyticsSdk();
    StartRoutine(Listener());
}

void AnalyticsController::Destroyed() {
    Outside().analytics->Flush();
}

void AnalyticsController::InitializeAnalyticsSdk() {
    StartRoutine(InitAnalyticsSdk());
}

// The count is a member, so calling InitializeAnalyticsSdk again goes on from the checks already
// made and does not begin another sixty.
Routine AnalyticsController::InitAnalyticsSdk() {
    while (!analyticsReady_ && checksStarted_ < kMostChecks) {
        ++checksStarted_;
        try {
            Outside().analytics->CheckDependencies({*this, &AnalyticsController::OnDependencyStatus});
        } catch (const std::exception&) {
            // The next check is a second away.
        }
        // The wait stands outside the try, so a check that throws is also followed by its second.
        // A handler could not hold it, as co_await is not allowed there.
        co_await Seconds(kCheckPeriod);
    }
}

// A no leaves the routine asking, and a yes ends it the next time it looks. Nothing in this class
// clears analyticsReady_, so a later no does not stop the events.
void AnalyticsController::OnDependencyStatus(bool available) {
    dependenciesAvailable_ = available;
    if (!available) return Log::Error("The analytics service is unavailable");
    analyticsReady_ = true;
    Log::Info("The analytics service is ready");
}

// This wait has no limit of its own, so a yes that arrives after the last check still leads to the
// subscription.
Routine AnalyticsController::Listener() {
    while (!dependenciesAvailable_) co_await NextFrame();
    Outside().push->Subscribe({*this, &AnalyticsController::OnTokenReceived},
                              {*this, &AnalyticsController::OnMessageReceived});
}

void AnalyticsController::OnTokenReceived() {
    Log::Info("Received a registration token");
}

void AnalyticsController::OnMessageReceived(const std::string& sender) {
    Log::Info("Received a new message from: {}", sender);
}

void AnalyticsController::SendWhenReady(std::string_view name, std::string_view parameter,
                                        std::string_view value) const {
    // The prefix changes the event's name and leaves the parameter alone: on the day of the
    // install, win_level goes out as D1_win_level.
    if (analyticsReady_) Send(DayOne("D1_", name), parameter, value);
}

void AnalyticsController::LogWinLevel(int level) {
    Trace("LogWinLevel", level);
    SendWhenReady("win_level", "level", std::to_string(level));
}

void AnalyticsController::LogLoseLevel(int level) {
    Trace("LogLoseLevel", level);
    SendWhenReady("lose_level", "level", std::to_string(level));
}

void AnalyticsController::LogIAP(std::string_view shortID) {
    Trace("LogIAP", ShortProductID(shortID));
    SendWhenReady("IAP", "shortID", ShortProductID(shortID));
}

// The log shows the id as it was given, while the event carries the shortened one.
void AnalyticsController::LogFirstPurchase(std::string_view shortID) {
    Trace("LogFirstPurchase", shortID);
    SendWhenReady("first_purchase", "reason", ShortProductID(shortID));
}

void AnalyticsController::LogUseGem(Constant::ReasonUseGem reason) {
    SendWhenReady("use_gem", "reason", NameOf(reason));
}

void AnalyticsController::LogWatchVideo(ReasonWatchVideo reason) {
    SendWhenReady("video_reward", "reason", NameOf(reason));
}

void AnalyticsController::LogEventWatchVideoAds(ReasonWatchVideo reason) {
    const bool counted = reason == ReasonWatchVideo::Main_Menu || reason == ReasonWatchVideo::CommonLoot;
    // The reason is part of the name here, so the event has no parameter. Reasons other than these
    // two are dropped.
    if (analyticsReady_ && counted) Send("Watch_" + NameOf(reason));
}

void AnalyticsController::LogEventFirstSectionTime(int seconds) {
    // The event exists only on the day of the install, so it needs no prefix.
    if (!analyticsReady_ || !IsToday(Data<DataPlayer>().DataSave().timeInstallGame)) return;
    Trace("LogFirstSectionTime", seconds);
    Send("FIRST_SECTION_TIME", "Seconds", std::to_string(seconds));
}

void AnalyticsController::LogEventPurchaseLoot(std::string_view type) {
    Send(fmt::format("PRUCHASE_LOOT_{}", type));
    Log::Error("Analytic Call purchase loot");
}

void AnalyticsController::LogEventPassedTutorial(int step) {
    Send(fmt::format("TUTORIAL_PASSED_LEVEL_{}", step));
}

void AnalyticsController::LogEventReceivedDailyReward(int day, bool isWatchAd) {
    Send(isWatchAd ? AnalyticsEvent::CLAIM_DAILY_LOGIN_BY_VIEW_AD : AnalyticsEvent::CLAIM_DAILY_LOGIN, "Days",
         std::to_string(day));
}

void AnalyticsController::LogEventWatchAds(ReasonWatchVideo reason) {
    Send(DayOne("Day1_", AnalyticsEvent::WATCH_AD_HOME_SCREEN), "reason", NameOf(reason));
}

void AnalyticsController::LogEventUpgradeHero(std::string_view heroName) {
    Send(DayOne("Day1_", AnalyticsEvent::UPGRADE_HEROES), "Name", heroName);
}

void AnalyticsController::LogEventControlSound(std::string_view name) {
    Send(DayOne("Day1_", AnalyticsEvent::SOUNDS_CONTROL), "types", name);
}

void AnalyticsController::LogEventOpenLootScreenHome(std::string_view type) {
    Send(AnalyticsEvent::OPEN_LOOT_HOME_SCREEN, "Params", type);
}

void AnalyticsController::LogEventClickFeatureInGame(std::string_view evName) {
    Send(evName);
}

void AnalyticsController::LogEventPassedStepOfTutorial(int step) {
    Send(AnalyticsEvent::PASSED_TUTORIAL, "Steps", fmt::format("lb_pass_tutorial_step_{}", step));
}

void AnalyticsController::LogEventEndGame(int mapId, int level, int waveId, bool isWin) {
    if (level <= 0) return;
    Send(DayOne("DAY_1_", isWin ? "GAME_WINS" : "GAME_LOSES"), "Params", FormatParamName(mapId, level, waveId));
}

void AnalyticsController::LogEventTurnOnWaveNew(int mapId, int level, int waveId, int turn, bool isWin) {
    if (level <= 0) return;
    Send(isWin ? "TURN_TO_WIN" : "TURN_TO_LOSE", "Params",
         fmt::format("{}_TURN_{}", FormatParamName(mapId, level, waveId), turn));
}

void AnalyticsController::LogEventToDoStOnWaveNew(int mapId, int level, int waveId, std::string_view param) {
    if (level <= 0) return;
    Send("TO_DO_ST", "Params", fmt::format("{}_{}", FormatParamName(mapId, level, waveId), param));
}

AnalyticsController& Analytics() {
    return GameController::Instance().analyticsController;
}

}  // namespace game
