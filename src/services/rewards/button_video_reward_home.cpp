/*
 * Gives a reward for a watched video, then rests the button. A click goes to WatchVideo, whose
 * callback picks a row, has FreeGift::Claim stamp the time, count the claim and hand out the
 * reward, and refreshes the button. The stored time of the last claim is what RestLeft, and
 * through it the button, goes by.
 */
#include "services/rewards/button_video_reward_home.h"

#include "app/library/waits.h"
#include "app/owed_reward.h"
#include "data/data_manager.h"
#include "data/rewards/loot_pack.h"
#include "data/rewards/reward_tables.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "home/loot/open_loot_box.h"
#include "home/loot/reward_item_box.h"
#include "services/analytics_controller.h"
#include "services/rewards/rewarded_video.h"
#include "ui/framework/ui_manager.h"

namespace game {

using Constant::ItemType;
using Constant::ReasonWatchVideo;

namespace {

void HandOut(const ItemsInGame& reward) {
    if (reward.itemType == ItemType::CommonLoot) {
        OpenLootBox::OpenGranted(Table<LootShopDatabase>().GetLootPack(Constant::LootType::Common));
    } else if (reward.itemType == ItemType::Gold || reward.itemType == ItemType::Gem) {
        if (auto* popup = UIManager::Instance().ShowPopup<RewardItemBox>()) {
            popup->Init(reward, false);
        } else {
            // With no box to show it, the reward is claimed here directly instead of being
            // dropped.
            RewardDatabase::Claim(reward.itemType, reward.amount);
        }
    }
}

}  // namespace

void FreeGift::Claim(const std::optional<ItemsInGame>& reward) {
    DataManager::SetTimeShowVideoRewardHome(DateTime::Now());
    DataManager::SetCountShowVideoRewardHome(DataManager::CountShowVideoRewardHome() + 1);
    if (reward) HandOut(*reward);
    // Anything still owed would hold the save at the end of this frame; settled now, that save holds the reward.
    OwedReward::GrantAll();
}

TimeSpan FreeGift::RestLeft() {
    const DateTime claimed = DataManager::TimeShowVideoRewardHome(), cut = Waits::CutStart(claimed);
    // A start that was cut is stored, so that later calls count from the same moment.
    if (cut != claimed) DataManager::SetTimeShowVideoRewardHome(cut);
    // A claim at 10:00:00 leaves 30 seconds at 10:01:30. After 10:02:00 the difference is negative
    // and is raised to zero, which RefreshUI tests for.
    return std::max(cut + kRest - DateTime::Now(), TimeSpan::zero());
}

void ButtonVideoRewardHome::FirstFrame() {
    button->onClick.Add(*this, &ButtonVideoRewardHome::OnClickButton);
    RefreshUI();
}

void ButtonVideoRewardHome::RefreshUI() {
    if (!effButton) return;
    const bool available = FreeGift::RestLeft() == TimeSpan::zero();
    effButton->effectFactor = available ? 0 : 1;
    button->interactable = available;
}

void ButtonVideoRewardHome::OnClickButton() {
    WatchVideo(ReasonWatchVideo::Main_Menu, {*this, [this] {
                                                 CalculateReward();
                                                 Analytics().LogEventWatchAds(ReasonWatchVideo::Main_Menu);
                                             }});
}

void ButtonVideoRewardHome::CalculateReward() {
    const auto* row = Table<VideoRewardDatabase>().GetItemRewardVideo();
    // Without a row the claim still counts and the rest still starts; only the reward is left out.
    FreeGift::Claim(row ? std::optional(row->GetItemResult()) : std::nullopt);
    RefreshUI();
}

}  // namespace game
