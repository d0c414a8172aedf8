/*
 * Shows a card in place of each ad and tells an AdListener what became of it. A show call asks
 * whether an ad can be served, opens the card with OpenCard and reports through Tell. Tell goes
 * through Later, so the listener hears the news after the call that caused it has returned. The
 * card on screen is held in showing_, and no other ad is served until it is gone.
 */
#include "services/local/local_ads.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "services/outside_services.h"

namespace game {

namespace {
constexpr std::string_view kNothingToShow = "There is no ad to show";
}

void TestAdCard::Created() {
    Input::CaptureKeys(*this);
    adClose->onClick.Add(*this, [this] { Close(false); });
    ShowTimeLeft();
}

void TestAdCard::Frame() {
    timeLeft_ -= Time::Delta(Clock::Real);
    // The time is checked before the back key, so a key released in the last frame still counts as
    // watched to the end.
    if (timeLeft_ <= 0) return Close(true);
    if (Input::KeyReleased(Key::Back, this)) return Close(false);
    ShowTimeLeft();
}

void TestAdCard::ShowTimeLeft() {
    // Rounded up, so that 0 is not shown while the card still counts: with 2.2 seconds left it
    // says 3, and the bar stands near 0.27.
    txtCountdown->SetNumber(static_cast<int>(std::ceil(timeLeft_)));
    progress->SetValue(1 - timeLeft_ / kSeconds);
}

void TestAdCard::Close(bool watched) {
    // The callback is taken out before it is called. The card stays for a moment after closing,
    // and a further Close in that time must not report a second result.
    std::exchange(onClosed, {})(watched);
}

void LocalAds::SetOffer(Offer offer) {
    offer_ = offer;
    // Taking the offer back needs no change here, as IsInterstitialReady looks at the offer too.
    if (offer.interstitial) loaded_ = true;
}

// The listener is a plain pointer, and the owner tells whether it may still be used. So it must
// live as long as the owner.
void LocalAds::Init(std::string_view /*appKey*/, const Object& owner, AdListener& listener) {
    listenerOwner_ = owner;
    listener_ = &listener;
}

void LocalAds::ShowRewardedVideo(std::string_view placement) {
    // The name is copied, because the card closes long after the caller's text may be gone. The
    // reward is told before the closing, so that it is known by then.
    const auto onClosed = [this, name = std::string(placement)](bool watched) {
        Tell([name, watched](AdListener& listener) {
            if (watched) listener.RewardedVideoAdRewardedEvent(name);
            listener.RewardedVideoAdClosedEvent();
        });
    };
    if (!IsRewardedVideoAvailable() || !OpenCard(onClosed)) {
        return Tell([](AdListener& listener) { listener.RewardedVideoAdShowFailedEvent(kNothingToShow); });
    }
    Tell([](AdListener& listener) {
        listener.RewardedVideoAdOpenedEvent();
        listener.RewardedVideoAdStartedEvent();
    });
}

void LocalAds::LoadInterstitial() {
    Tell([this](AdListener& listener) {
        // Offer and network are looked at when the answer is due, not when the load was asked for.
        // Success is not announced; IsInterstitialReady shows it.
        loaded_ = offer_.interstitial && Outside().network->IsReachable();
        if (!loaded_) listener.InterstitialAdLoadFailedEvent(kNothingToShow);
    });
}

void LocalAds::ShowInterstitial(std::string_view /*placement*/) {
    const bool opened =
        IsInterstitialReady() && OpenCard([this](bool) { Tell(&AdListener::InterstitialAdClosedEvent); });
    // One load serves one attempt, even a failed one. This comes after the check above, which
    // reads loaded_.
    loaded_ = false;
    if (opened) return Tell(&AdListener::InterstitialAdOpenedEvent);
    Tell([](AdListener& listener) { listener.InterstitialAdShowFailedEvent(kNothingToShow); });
}

bool LocalAds::CanServe() const {
    return listenerOwner_ && !showing_ && Outside().network->IsReachable();
}

bool LocalAds::OpenCard(std::function<void(bool)> onClosed) {
    if (offer_.failing || !card) return false;
    showing_ = Open<TestAdCard>(card);
    // The card stays until the listener has heard, so that no tap slips in between.
    showing_->onClosed = {*this, [this, onClosed](bool watched) {
                              Later([this] { std::exchange(showing_, nullptr)->node().Destroy(); });
                              onClosed(watched);
                          }};
    return true;
}

void LocalAds::Tell(std::function<void(AdListener&)> news) {
    Later([this, news] {
        // Asked when the news is due, as the owner may have gone since it was sent.
        if (listenerOwner_) news(*listener_);
    });
}

}  // namespace game
