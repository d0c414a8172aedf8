#pragma once

#include <string_view>

#include "app/prelude.h"

namespace game {

/// What the ad service reports.
class AdListener {
public:
    virtual void RewardedVideoAdOpenedEvent() = 0;
    virtual void RewardedVideoAdStartedEvent() = 0;
    /// It may come after the close.
    virtual void RewardedVideoAdRewardedEvent(std::string_view placement) = 0;
    virtual void RewardedVideoAdClosedEvent() = 0;
    virtual void RewardedVideoAdShowFailedEvent(std::string_view error) = 0;

    virtual void InterstitialAdLoadFailedEvent(std::string_view error) = 0;
    virtual void InterstitialAdOpenedEvent() = 0;
    virtual void InterstitialAdShowFailedEvent(std::string_view error) = 0;
    virtual void InterstitialAdClosedEvent() = 0;

protected:
    ~AdListener() = default;
};

/// A source of rewarded videos and interstitials.
class AdService {
public:
    virtual ~AdService() = default;

    /// The listener is told things for as long as `owner` lives.
    virtual void Init(std::string_view appKey, const Object& owner, AdListener& listener) = 0;
    virtual void SetAppPaused(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
};

}  // namespace game
