#pragma once

#include <string>

#include "services/ads/ad_service.h"
#include "services/local/local_service.h"

namespace game {

/// The card that stands in for an ad. It closes when its countdown ends, or earlier by its button or the back key.
class TestAdCard final : public Component {
public:
    static constexpr float kSeconds = 3;

    Ref<Label> txtCountdown;
    Ref<Slider> progress;
    Ref<Button> adClose;
    /// With whether it was watched to the end.
    Callback<bool> onClosed;

    void Created() override;
    void Frame() override;

private:
    void ShowTimeLeft();
    void Close(bool watched);

    float timeLeft_ = kSeconds;
};

/// Shows a test card for every ad.
class LocalAds final : public LocalService, public AdService {
public:
    struct Offer {
        bool video = true, interstitial = true;
        /// What is on offer fails when it is shown.
        bool failing = false;
    };

    /// Builds a TestAdCard.
    Template card;

    /// It holds at once, with no wait for the next load.
    void SetOffer(Offer offer);

    void Init(std::string_view appKey, const Object& owner, AdListener& listener) override;
    /// The card counts frames, so it waits by itself.
    void SetAppPaused(bool /*paused*/) override {}
    bool IsRewardedVideoAvailable() const override { return offer_.video && CanServe(); }
    void ShowRewardedVideo(std::string_view placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return loaded_ && offer_.interstitial && CanServe(); }
    void ShowInterstitial(std::string_view placement) override;

private:
    bool CanServe() const;
    bool OpenCard(std::function<void(bool watched)> onClosed);
    void Tell(std::function<void(AdListener&)> news);

    Offer offer_;
    bool loaded_ = false;
    Ref<const Object> listenerOwner_;
    AdListener* listener_ = nullptr;
    Ref<TestAdCard> showing_;
};

}  // namespace game
