/*
 * Shows rewarded videos and interstitials through the outside ad service and reports the outcome
 * to the caller's callback. Init comes first, as it registers this object for the service's events
 * and starts the loop that keeps an interstitial loaded. ShowAdsReward plays a video if one is
 * ready and otherwise falls back to an interstitial. Video events record the outcome in
 * showResult_, and a routine started on close or failure delivers it; an interstitial is answered
 * directly from its own closing or failure event.
 */
#include "services/ads/ads_controller.h"

#include "app/game_controller.h"
#include "app/settings.h"
#include "app/yielders.h"
#include "services/analytics_controller.h"
#include "services/notice.h"
#include "services/outside_services.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"
#include "ui/popups/waiting_box.h"

namespace game {

using Constant::ReasonWatchVideo;
using Constant::RewardAdStatus;
using Constant::ShowResult;

namespace {

constexpr float kLoadPeriod = 10;
/// The service may report the reward after the close, so it is given this many seconds.
constexpr int kHandOffSeconds = 5;

AdService& Service() {
    return *Outside().ads;
}

}  // namespace

void AdsController::Init() {
    Service().Init(GetSettings().adKey, *this, *this);
    StartRoutine(TryRequestInterstitial());
}

void AdsController::AppPaused(bool paused) {
    Service().SetAppPaused(paused);
}

// The returned status tells only what was started, and the result comes later through the
// callback. With NoInternet or NoVideoNoInterstitialReward a notice is shown and the callback is
// not called.
RewardAdStatus AdsController::ShowAdsReward(ResultCallback onRewarded, ReasonWatchVideo reason) {
    if (!Outside().network->IsReachable()) {
        Notice::ShowOk(Localization::Get("lb_connection_failed"), Localization::Get("lb_check_internet_v2"));
        return RewardAdStatus::NoInternet;
    }
    if (IsReady()) {
        Analytics().LogWatchVideo(reason);
        Analytics().LogEventWatchVideoAds(reason);
        Show(std::move(onRewarded), reason);
        return RewardAdStatus::ShowVideoReward;
    }

    // An interstitial that closes normally reports Finished, so here it earns the same reward as a
    // watched video. The next one is requested only after the caller has its answer.
    const auto answerAndReload = [this, onRewarded](ShowResult result) {
        onRewarded(result);
        RequestInterstitial();
    };
    const RewardAdStatus status = ShowAdsInter({*this, answerAndReload}, reason);
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) {
        Notice::ShowOk(Localization::Get("lb_no_video_tit"), Localization::Get("lb_no_video"));
    }
    return status;
}

RewardAdStatus AdsController::ShowAdsInter(ResultCallback onRewarded, ReasonWatchVideo reason) {
    if (!Outside().network->IsReachable()) return RewardAdStatus::NoInternet;
    if (!IsLoaded()) {
        Log::Error("ShowAdsReward No video !!!");
        return RewardAdStatus::NoVideoNoInterstitialReward;
    }
    // Stored before the show, so that an event raised during it already finds the callback.
    onAdsClose_ = std::move(onRewarded);
    InterShow(reason);
    return RewardAdStatus::ShowInterstitialReward;
}

void AdsController::Show(ResultCallback onRewarded, ReasonWatchVideo reason) {
    if (!IsReady()) return;
    // The hand-off of an earlier video would answer this request before it has been watched.
    handOff_.Stop();
    onRewarded_ = std::move(onRewarded);
    videoPending_ = true;
    // Clears the previous outcome; a Finished left over from an earlier video would reward this
    // one unwatched.
    showResult_ = ShowResult::Skipped;
    Service().ShowRewardedVideo(NameOf(reason));
}

// More than a query: when no video is available it also requests an interstitial, so that the
// fallback may be ready next time.
bool AdsController::IsReady() {
    const bool available = Service().IsRewardedVideoAvailable();
    Log::Error("A rewarded video is available: {}", available);
    if (!available) RequestInterstitial();
    return available;
}

// The flag lets one load through and turns further calls into no-ops. It stays set after the ad
// has loaded, until that ad is answered or the load fails.
void AdsController::RequestInterstitial() {
    if (!std::exchange(isLoading_, true)) Service().LoadInterstitial();
}

bool AdsController::IsLoaded() const {
    return Service().IsInterstitialReady();
}

bool AdsController::InterShow(ReasonWatchVideo reason) {
    if (!IsLoaded()) return false;
    Service().ShowInterstitial(NameOf(reason));
    Analytics().LogWatchVideo(reason);
    return true;
}

Routine AdsController::TryRequestInterstitial() {
    for (;;) {
        if (!IsLoaded()) RequestInterstitial();
        // Real time keeps this loop running while an open interstitial holds the time scale at 0.
        // After a failed load the flag is clear, so the next round tries again.
        co_await RealSeconds(kLoadPeriod);
    }
}

void AdsController::AdClosedEvent() {
    handOff_.Stop();
    // Replacing the running hand-off means that two closing events in a row leave one routine to
    // answer.
    handOff_ = StartRoutine(HandleReward());
}

// Waits for a late reward in steps of one second. If the reward came before the close, the loop
// ends without a step; if it comes 2.5 seconds into the waiting, it is noticed at the third step.
// If it never comes, the result that stands after five steps is delivered, such as Skipped.
Routine AdsController::HandleReward() {
    co_await EndOfFrame();
    const Ref<WaitingBox> waiting = GameController::Instance().Waiting();
    waiting->ShowWaiting(kHandOffSeconds);
    for (int second = 0; second < kHandOffSeconds && showResult_ != ShowResult::Finished; ++second) {
        co_await Yielders::Get(1);
    }

    // The box may have been destroyed during the waits, so the reference is checked again.
    if (waiting) waiting->HideWaiting();
    videoPending_ = false;
    // The member is emptied before the call. A callback that asks for another video stores a new
    // one there, and clearing it afterwards would wipe that.
    std::exchange(onRewarded_, {})(showResult_);
}

void AdsController::AnswerInterstitial(ShowResult result) {
    // Cleared before the callback runs, because the one from ShowAdsReward requests the next
    // interstitial and a set flag would swallow that request.
    isLoading_ = false;
    std::exchange(onAdsClose_, {})(result);
}

void AdsController::RewardedVideoAdOpenedEvent() {
    Log::Info("RewardedVideoAdOpenedEvent");
    // A video that is closed early keeps this value, as only the reward event sets Finished.
    showResult_ = ShowResult::Skipped;
    Sounds().StopAll(true);
}

void AdsController::RewardedVideoAdStartedEvent() {
    Log::Info("RewardedVideoAdStartedEvent");
    showResult_ = ShowResult::Skipped;
}

void AdsController::RewardedVideoAdRewardedEvent(std::string_view placement) {
    Log::Info("RewardedVideoAdRewardedEvent {}", placement);
    showResult_ = ShowResult::Finished;
}

void AdsController::RewardedVideoAdClosedEvent() {
    Log::Info("RewardedVideoAdClosedEvent");
    Sounds().PlaySoundLoop(Constant::BackGroundMusic);
    AdClosedEvent();
}

void AdsController::RewardedVideoAdShowFailedEvent(std::string_view error) {
    Log::Info("RewardedVideoAdShowFailedEvent {}", error);
    showResult_ = ShowResult::Failed;
    AdClosedEvent();
}

void AdsController::InterstitialAdLoadFailedEvent(std::string_view error) {
    Log::Info("InterstitialAdLoadFailedEvent {}", error);
    isLoading_ = false;
}

void AdsController::InterstitialAdOpenedEvent() {
    Log::Info("InterstitialAdOpenedEvent");
    // Scaled game time stands still behind the ad until the closing event sets the scale to 1.
    Time::SetScale(0);
}

void AdsController::InterstitialAdShowFailedEvent(std::string_view error) {
    Log::Info("InterstitialAdShowFailedEvent {}", error);
    AnswerInterstitial(ShowResult::Failed);
}

void AdsController::InterstitialAdClosedEvent() {
    Log::Info("InterstitialAdClosedEvent");
    Time::SetScale(1);
    AnswerInterstitial(ShowResult::Finished);
}

AdsController& Ads() {
    return GameController::Instance().adsController;
}

}  // namespace game
