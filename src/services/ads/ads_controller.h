#pragma once

#include "app/constant.h"
#include "app/prelude.h"
#include "services/ads/ad_service.h"

namespace game {

namespace Constant {
enum class RewardAdStatus { NoInternet, ShowVideoReward, ShowInterstitialReward, NoVideoNoInterstitialReward };
}

/// Drives the ad service. It keeps an interstitial loaded, to stand in when there is no video to show.
class AdsController final : public Component, private AdListener {
public:
    /// Only Finished has earned the reward.
    using ResultCallback = Callback<Constant::ShowResult>;

    void Init();

    /// Answers once, after the ad has closed. Without a network or an ad it tells the player so and never answers.
    ///
    ///     Ads().ShowAdsReward({*this, &VideoButton::OnAdResult}, Constant::ReasonWatchVideo::Main_Menu);
    Constant::RewardAdStatus ShowAdsReward(ResultCallback onRewarded, Constant::ReasonWatchVideo reason);
    /// The same with an interstitial only, and with no word to the player.
    Constant::RewardAdStatus ShowAdsInter(ResultCallback onRewarded, Constant::ReasonWatchVideo reason);
    /// An ad was asked for and its caller has not been answered yet.
    bool IsBusy() const { return videoPending_ || static_cast<bool>(onAdsClose_); }

    void Show(ResultCallback onRewarded, Constant::ReasonWatchVideo reason);
    /// Whether there is a video. When there is none, it asks for an interstitial.
    bool IsReady();
    void RequestInterstitial();
    /// Whether there is an interstitial.
    bool IsLoaded() const;
    bool InterShow(Constant::ReasonWatchVideo reason);

    void AppPaused(bool paused) override;

private:
    Routine TryRequestInterstitial();
    Routine HandleReward();
    void AdClosedEvent();
    void AnswerInterstitial(Constant::ShowResult result);

    void RewardedVideoAdOpenedEvent() override;
    void RewardedVideoAdStartedEvent() override;
    void RewardedVideoAdRewardedEvent(std::string_view placement) override;
    void RewardedVideoAdClosedEvent() override;
    void RewardedVideoAdShowFailedEvent(std::string_view error) override;
    void InterstitialAdLoadFailedEvent(std::string_view error) override;
    void InterstitialAdOpenedEvent() override;
    void InterstitialAdShowFailedEvent(std::string_view error) override;
    void InterstitialAdClosedEvent() override;

    /// An interstitial was asked for, and has neither failed nor been closed.
    bool isLoading_ = false;
    bool videoPending_ = false;
    Constant::ShowResult showResult_ = Constant::ShowResult::Failed;
    ResultCallback onRewarded_, onAdsClose_;
    RoutineHandle handOff_;
};

/// The game controller's.
AdsController& Ads();

}  // namespace game
