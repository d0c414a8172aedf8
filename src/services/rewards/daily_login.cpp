/*
 * Runs the popup that shows the login days and pays out today's. Init wraps a finished cycle and
 * binds each item to its day; the item that can be claimed hands its Claim and ClaimX2 to the
 * popup through CanClaim, so the two shared buttons act for it. A claim returns through the item's
 * Grant to ClaimReward, which records the day, hands out the reward and starts the countdown to
 * midnight.
 */
#include "services/rewards/daily_login.h"

#include "app/time_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/rewards/login_cycle.h"
#include "services/rewards/rewarded_video.h"

namespace game {

using TimeManager::GetCurrentRealTime;

void LoginItem::Init(const DailyLoginReward& data, DailyLogin& boxController) {
    // Only the address is kept, so the row has to outlive its use by this item.
    dailyLoginReward_ = &data;
    login_ = boxController;
    tmpDay->SetText(fmt::format("Day {}", data.IdDaily + 1));
    UpdateUi();
    // Other days stop here and leave the buttons' actions alone.
    if (!IsClaimable()) return;
    login_->CanClaim({*this, &LoginItem::Claim}, {*this, &LoginItem::ClaimX2}, LoginCycle::CanDouble(data));
}

void LoginItem::UpdateUi() {
    claim->SetActive(LoginCycle::IsClaimed(*dailyLoginReward_));
    canClaim->SetActive(IsClaimable());
    const auto& rewards = dailyLoginReward_->dataList;
    for (std::size_t i = 0; i < imgList.size(); ++i) {
        imgList[i]->node().SetActive(i < rewards.size());
        // Pictures beyond the day's rewards stay hidden. For the ones in use tmpList needs an
        // entry at the same index, or at() throws.
        if (i >= rewards.size()) continue;
        imgList[i]->SetPicture(Table<DailyRewardVisualConfig>().GetSprite(rewards[i].type));
        tmpList.at(i)->SetText(fmt::format("x{}", rewards[i].amount));
    }
}

bool LoginItem::IsClaimable() const {
    return LoginCycle::IsClaimable(*dailyLoginReward_, GetCurrentRealTime());
}

void LoginItem::Claim() {
    // A doubling video that is on its way will claim this day.
    if (!Ads().IsBusy()) Grant(false);
}

void LoginItem::ClaimX2() {
    WatchVideo(Constant::ReasonWatchVideo::x2Daily, {*this, [this] { Grant(true); }});
}

void LoginItem::Grant(bool doubled) {
    // Tested again because a video takes time: the day may have been claimed in the meantime.
    if (!IsClaimable()) return;
    login_->ClaimReward(*dailyLoginReward_, doubled ? 2 : 1);
    UpdateUi();
    Analytics().LogEventReceivedDailyReward(dailyLoginReward_->IdDaily, doubled);
}

void DailyLogin::Created() {
    UIPopupBase::Created();
    // The member is read at each click, so CanClaim can change the action without adding another
    // listener.
    btnClaimButton->onClick.Add(*this, [this] { actionClaim_(); });
    btnClaimX2Rw->onClick.Add(*this, [this] { actionClaimX2_(); });
}

void DailyLogin::Init() {
    // Midnight may have passed since the scene started.
    LoginCycle::WrapIfOver(GetCurrentRealTime());
    // Days() picks its table by the record that the wrap may just have changed, so it is asked
    // afterwards.
    const auto& days = LoginCycle::Days();
    for (std::size_t i = 0; i < loginItems.size(); ++i) loginItems[i]->Init(days.at(i), *this);
    RefresUI();
}

bool DailyLogin::IsClaimToDay() {
    return LoginCycle::IsClaimedOn(GetCurrentRealTime());
}

void DailyLogin::CanClaim(Callback<> actionClaim, Callback<> actionClaimX2, bool canRewardVideo) {
    actionClaim_ = std::move(actionClaim);
    actionClaimX2_ = std::move(actionClaimX2);
    btnClaimButton->interactable = true;
    btnClaimX2Rw->interactable = canRewardVideo;
    claimDoubleObj->SetActive(canRewardVideo);
}

void DailyLogin::RefresUI() {
    const bool claimed = IsClaimToDay();
    claimObj->SetActive(!claimed);
    if (!claimed) {
        // Stops a countdown left from an earlier claim, which would go on writing to the label.
        timerCountDown_.reset();
        return txtNextIn->SetText("");
    }
    claimDoubleObj->SetActive(false);
    const DateTime now = GetCurrentRealTime();
    // At 21:30:00 this gives 2 hours 30 minutes.
    CountDown(TimeManager::ParseTimeStartDay(now) + std::chrono::days(1) - now);
}

void DailyLogin::ClaimReward(const DailyLoginReward& reward, int multi) {
    btnClaimButton->interactable = btnClaimX2Rw->interactable = false;
    // Recorded before RefresUI, which reads the record to choose between the buttons and the
    // countdown.
    LoginCycle::RecordClaim(reward, GetCurrentRealTime());
    LoginCycle::OnReward(reward, multi, loginItems.at(reward.IdDaily)->node());
    RefresUI();
}

void DailyLogin::CountDown(TimeSpan timeGap) {
    const auto step = [this](TimeSpan left) {
        // The cast drops fractions: 59.9 seconds left reads 00:00:59.
        const std::chrono::hh_mm_ss time(std::chrono::duration_cast<std::chrono::seconds>(left));
        txtNextIn->SetText(fmt::format("Next in: {:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                                       time.seconds().count()));
    };
    const auto finish = [this] {
        txtNextIn->SetText("");
        btnClaimButton->node().SetActive(true);
    };
    txtNextIn->SetText("");
    // emplace destroys the countdown held before, so two never write to the label at once.
    timerCountDown_.emplace(*this, GetCurrentRealTime, timeGap, step, finish).Start();
}

}  // namespace game
