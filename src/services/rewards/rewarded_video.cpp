#include "services/rewards/rewarded_video.h"

#include "services/ads/ads_controller.h"

namespace game {

using Constant::ShowResult;

void WatchVideo(Constant::ReasonWatchVideo reason, Callback<> onFinished) {
    if (Ads().IsBusy()) return;
    const auto handleShowResult = [onFinished = std::move(onFinished)](ShowResult result) {
        if (result == ShowResult::Failed) return Log::Info("The ad was failed.");
        if (result == ShowResult::Skipped) return Log::Info("The ad was skipped before reaching the end.");
        Log::Info("The ad was successfully shown.");
        onFinished();
    };
    Ads().ShowAdsReward({Ads(), handleShowResult}, reason);
}

}  // namespace game
