#include "services/rewards/button_video_reward_home.h"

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

constexpr std::chrono::minutes kCooldown{2};

void HandOut(const ItemsInGame& reward) {
    if (reward.itemType == ItemType::CommonLoot) {
        OpenLootBox::Open(Table<LootShopDatabase>().GetLootPack(Constant::LootType::Common));
    } else if (reward.itemType == ItemType::Gold || reward.itemType == ItemType::Gem) {
        if (auto* popup = UIManager::Instance().ShowPopup<RewardItemBox>()) popup->Init(reward, false);
    }
}

}  // namespace

void ButtonVideoRewardHome::FirstFrame() {
    button->onClick.Add(*this, &ButtonVideoRewardHome::OnClickButton);
    RefreshUI();
}

void ButtonVideoRewardHome::RefreshUI() {
    if (!effButton) return;
    const bool available = DateTime::Now() - DataManager::TimeShowVideoRewardHome() >= kCooldown;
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
    DataManager::SetTimeShowVideoRewardHome(DateTime::Now());
    DataManager::SetCountShowVideoRewardHome(DataManager::CountShowVideoRewardHome() + 1);
    if (const auto* row = Table<VideoRewardDatabase>().GetItemRewardVideo()) HandOut(row->GetItemResult());
    RefreshUI();
}

}  // namespace game
