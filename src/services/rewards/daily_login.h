#pragma once

#include <optional>
#include <vector>

#include "app/timer_count_down.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

class DailyLogin;
struct DailyLoginReward;

/// One day in the daily login's popup.
class LoginItem final : public Component {
public:
    Ref<Label> tmpDay;
    /// The marks of a claimed day, and of the one that can be claimed now.
    Ref<Node> claim, canClaim;
    /// One of each for every reward. The label is inside its picture, which is hidden when it is not needed.
    std::vector<Ref<Image>> imgList;
    std::vector<Ref<Label>> tmpList;

    void Init(const DailyLoginReward& data, DailyLogin& boxController);
    void UpdateUi();
    void Claim();
    void ClaimX2();

private:
    bool IsClaimable() const;
    void Grant(bool doubled);

    const DailyLoginReward* dailyLoginReward_ = nullptr;
    Ref<DailyLogin> login_;
};

/// The popup with the cycle's seven days, and either the buttons that claim today's or the time until tomorrow's.
class DailyLogin final : public UIPopupBase {
public:
    std::vector<Ref<LoginItem>> loginItems;
    Ref<Label> txtNextIn;
    Ref<Button> btnClaimButton, btnClaimX2Rw;
    Ref<Node> claimObj, claimDoubleObj;

    void Init();
    void RefresUI();
    /// By the time keeper's clock.
    static bool IsClaimToDay();
    void CanClaim(Callback<> actionClaim, Callback<> actionClaimX2, bool canRewardVideo);
    void ClaimReward(const DailyLoginReward& reward, int multi);
    void CountDown(TimeSpan timeGap);

    void Created() override;
    void OnShow() override { Init(); }
    void OnDespawned() override { timerCountDown_.reset(); }

private:
    Callback<> actionClaim_, actionClaimX2_;
    std::optional<TimerCountDown> timerCountDown_;
};

}  // namespace game
