#include "home/loot/loot_info_box.h"

#include "app/library/colored_text.h"
#include "app/messages.h"
#include "app/owed_reward.h"
#include "data/data_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/loot/loot_slots.h"
#include "home/loot/open_loot_box.h"
#include "services/ads/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/payment.h"
#include "services/rewards/rewarded_video.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"

namespace game {

using Constant::LootType;

void LootInfoBox::Created() {
    UIPopupBase::Created();
    btClick->onClick.Add(*this, &LootInfoBox::OnClickBuy);
}

void LootInfoBox::OnDespawned() {
    offer_.Stop();
    lootPack_ = nullptr;
}

void LootInfoBox::Init(const LootPack* pack) {
    if (!pack) return;
    lootPack_ = pack;
    txtTittle->SetText(Localization::Get(pack->tittle));
    imgIcon->SetPicture(pack->icon);
    imgIconCost->SetPicture(LootOffer::IconOf(*pack, sprCurrency));
    offer_.Show(*pack, txtCost, LootOffer::kFreePackMinutes, {*this, [this] { btClick->interactable = true; }});
    btClick->interactable = !offer_.IsWaiting();
    txtGold->SetText(GoldRangeText(*pack));
    txtBp->SetText(ExpRangeText(*pack));
    ShowChances();
}

void LootInfoBox::ShowChances() {
    using enum Constant::SoldierRarity;
    int rest = 100;
    for (const auto& [label, rarity] : {std::pair{txtPercentCommon, Common}, std::pair{txtPercentRare, Rare},
                                        std::pair{txtPercentEpic, Elite}, std::pair{txtPercentRoyal, Legend}}) {
        const int percent = lootPack_->GetPercentNewSoldierInLoots(rarity);
        label->SetText(fmt::format("{}%", percent));
        rest -= percent;
    }
    txtPercentAll->SetText(fmt::format("{}%", std::clamp(rest, 0, 100)));
}

void LootInfoBox::OnClickBuy() {
    if (!lootPack_) return;
    const LootPack& pack = *lootPack_;
    // Every press is counted, also one that a video on its way makes the popup ignore.
    Analytics().LogEventPurchaseLoot(NameOf(pack.type));
    if (Ads().IsBusy()) return;
    if (pack.type == LootType::Common) {
        Sounds().PlaySound(Constant::buy_item);
        return OnClickRewardedVideo();
    }

    const auto currency = pack.type == LootType::Rare ? CurrencyType::Gold : CurrencyType::Gem;
    if (!Pay(currency, pack.cost, Constant::ReasonUseGem::Buy_Loot)) {
        return Log::Error("LootInfoBox OnClickBuy {0} false", NameOf(pack.type));
    }
    HandOver(pack);
}

void LootInfoBox::OnClickRewardedVideo() {
    Log::Info("{}", StringHelper::StringColor(Constant::ColorString::green, "LootInfoBox OnClickRewardedVideo"));
    WatchVideo(Constant::ReasonWatchVideo::CommonLoot, {*this, &LootInfoBox::OnVideoWatched});
}

void LootInfoBox::OnVideoWatched() {
    const LootPack* pack = PackOf(LootType::Common);
    if (!pack) return;
    DataManager::SetLastTimeOpenCommonLoot(DateTime::Now());
    // The pack is the player's at once, and nothing owed may hold the save at the end of this frame: that save holds
    // the pack with the start of the wait for the next one.
    HandOver(*pack, true);
    OwedReward::GrantAll();
}

void LootInfoBox::HandOver(const LootPack& pack, bool grantedAtOnce) {
    // The player may have closed the popup while the video was loading.
    if (std::exchange(lootPack_, nullptr)) ClosePopup();
    if (grantedAtOnce) {
        OpenLootBox::OpenGranted(&pack);
    } else {
        OpenLootBox::Open(&pack);
    }
    GameUtils::RaiseMessage(HomeMessages::ClaimLootMessage{pack.type});
}

}  // namespace game
