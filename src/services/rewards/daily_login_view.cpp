/*
 * Opens the daily login popup on a click or unasked, and polls the claim record every quarter of a
 * second to keep the notice in step.
 */
#include "services/rewards/daily_login_view.h"

#include "app/library/nodes.h"
#include "app/run_flags.h"
#include "engine/ui/controls.h"
#include "services/rewards/daily_login.h"
#include "services/rewards/login_cycle.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/ui_tutorial_manager.h"

namespace game {

namespace {
constexpr float kShowDelay = 0.35f, kNoticePeriod = 0.25f;
}

void DailyLoginView::Created() {
    openDaily->onClick.Add(*this, [] { UIManager::Instance().ShowPopup<DailyLogin>(); });
    LoginCycle::WrapIfOver(DateTime::Now());
    Every(
        *this, 0, kNoticePeriod, [this] { UpdateNotice(); }, Clock::Real);
}

bool DailyLoginView::ClaimToday() {
    return LoginCycle::IsClaimedOn(DateTime::Now());
}

void DailyLoginView::WaitingShow() {
    if (Utils::isShowDailyLogin() || ClaimToday() || !UITutorialManager::Instance().IsPass()) return;
    After(*this, kShowDelay, [] {
        // Tested again as it is set: two calls within the delay both pass the first test, and only
        // the first to fire goes on.
        if (std::exchange(Utils::isShowDailyLogin(), true)) return;
        auto& manager = UIManager::Instance();
        // A popup the player has already opened is not opened twice.
        if (!dynamic_cast<DailyLogin*>(manager.TopPopup())) manager.ShowPopup<DailyLogin>();
    });
}

void DailyLoginView::UpdateNotice() {
    Utils::IsVisible(imgNotice, !ClaimToday());
}

}  // namespace game
