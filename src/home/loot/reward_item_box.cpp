/*
 * Grants a reward when it is shown and again when it is doubled, while keeping a running total of
 * what the counter still leaves out. The item_ field marks the box as open for action: Init fills
 * it, OK or the despawn empties it, and the click and video handlers test it first. The total goes
 * either to the flying icons or to Release, whichever comes first.
 */
#include "home/loot/reward_item_box.h"

#include "app/library/colored_text.h"
#include "data/rewards/reward_tables.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_controller.h"
#include "services/rewards/rewarded_video.h"
#include "ui/localization/localization.h"
#include "ui/rewards/currency_effect.h"

namespace game {

using Constant::ItemType;

void RewardItemBox::Created() {
    UIPopupBase::Created();
    okBtn->onClick.Add(*this, &RewardItemBox::OnClickOK);
    x2Btn->onClick.Add(*this, &RewardItemBox::OnClickX2);
}

void RewardItemBox::Init(const ItemsInGame& item, bool /*isX2*/) {
    item_ = item;
    doubled_ = false;
    // This reads item_, so it has to follow the assignment above.
    GrantOneShare();
    titleText->SetText(Localization::Get("lb_congratulations"));
    nameText->SetText(std::string(NameOf(item.itemType)));
    // Only gold and gems have an icon here. For other types the picture set below stays disabled.
    imgIcon->SetEnabled(item.itemType == ItemType::Gold || item.itemType == ItemType::Gem);
    imgIcon->SetPicture(sprIcon[item.itemType == ItemType::Gem ? 1 : 0]);
    imgCurrency->SetPicture(Table<RewardDatabase>().GetSpriteItem(item.itemType));
    Refresh();
}

void RewardItemBox::GrantOneShare() {
    RewardDatabase::Claim(item_->itemType, item_->amount);
    CurrencyEffect::Withhold(item_->itemType, item_->amount);
    // For 50 gold this is 50 after Init and 100 after the doubling. The amount in item_ stays at
    // 50.
    withheld_ += item_->amount;
    // The type is kept apart because item_ is already empty when OnDespawned needs it.
    withheldType_ = item_->itemType;
}

void RewardItemBox::Refresh() {
    x2Btn->node().SetActive(!doubled_);
    // With 50 gold the label counts from 0 to 50 at first, and from 50 to 100 once doubled.
    const float from = doubled_ ? static_cast<float>(item_->amount) : 0;
    const auto show = [this](float value) { amountText->SetText(fmt::format("x{}", static_cast<int>(value))); };
    show(from);
    // Two counts running together would both write to the label.
    tween_.Kill();
    tween_ = Animate(*this, from, from + static_cast<float>(item_->amount), 0.5f, show).Unscaled();
}

void RewardItemBox::OnClickOK() {
    // Closing under a video that is still loading would waste it.
    if (!item_ || Ads().IsBusy()) return;
    // Emptying item_ here makes a second tap stop at the test above.
    const ItemType type = std::exchange(item_, {})->itemType;
    const std::string line = fmt::format("{} OnClickOK {}", node().name, NameOf(type));
    Log::Info("{}", StringHelper::StringColor(Constant::ColorString::yellow, line));
    CurrencyEffect::FlyWithheld(&imgIcon->node(), type, std::exchange(withheld_, 0));
    ClosePopup();
}

void RewardItemBox::OnClickX2() {
    Log::Info("{}", StringHelper::StringColor(Constant::ColorString::green, "LootInfoBox OnClickRewardedVideo"));
    if (item_) WatchVideo(Constant::ReasonWatchVideo::x2Reward, {*this, &RewardItemBox::OnVideoWatched});
}

void RewardItemBox::OnVideoWatched() {
    // The box may have been closed by the time the video ends. Setting doubled_ in the same test
    // keeps a repeated call from granting a third share.
    if (!item_ || std::exchange(doubled_, true)) return;
    GrantOneShare();
    Refresh();
    PunchScale(imgIcon->node(), Vec2{0.25f}, 0.5f).Unscaled();
}

void RewardItemBox::OnBack() {
    // OnClickOK returns early without an item, so Back has to close the box itself.
    if (!item_) return ClosePopup();
    OnClickOK();
}

void RewardItemBox::OnDespawned() {
    item_.reset();
    // After OK the total is already 0. Otherwise this gives the counter what never flew to it.
    CurrencyEffect::Release(withheldType_, std::exchange(withheld_, 0));
}

}  // namespace game
