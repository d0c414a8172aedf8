/*
 * Asks for a rewarded video and passes its result on: a failed or skipped ad ends in a log line,
 * and any other result runs the caller's callback, which is therefore the place for the reward.
 */
#include "services/rewards/rewarded_video.h"

#include "services/ads/ads_controller.h"
#include "ui/popups/waiting_box.h"

namespace game {

using Constant::ShowResult;

namespace {

constexpr float kOpenTimeOut = 5;

void HandleShowResult(ShowResult result, const Callback<>& onFinished) {
    // Comes before the result is looked at, so that the box also goes down after a failed or
    // skipped ad.
    WaitingBox::Setup().HideWaiting();
    if (result == ShowResult::Failed) return Log::Info("The ad was failed.");
    if (result == ShowResult::Skipped) return Log::Info("The ad was skipped before reaching the end.");
    Log::Info("The ad was successfully shown.");
    onFinished();
}

}  // namespace

void WatchVideo(Constant::ReasonWatchVideo reason, Callback<> onFinished) {
    if (Ads().IsBusy()) return;
    Ads().ShowAdsReward({Ads(), [onFinished](ShowResult result) { HandleShowResult(result, onFinished); }}, reason);
}

void HandleAdsOpen() {
    WaitingBox::Setup().ShowWaiting(kOpenTimeOut);
}

}  // namespace game
