/*
 * Shows a pack's title, price and cost icon, and passes the pack to the popup that sells it.
 * UpdateUI does all the redrawing: at the start, on a change of language and after a claim of the
 * same loot type. Each redraw begins the offer's countdown afresh and decides anew whether the
 * badge shows.
 */
#include "home/loot/loot_item.h"

#include "app/key_names.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/loot/loot_info_box.h"
#include "home/loot/loot_slots.h"
#include "services/remote_config_controller.h"
#include "ui/framework/notify.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"

namespace game {

namespace {
constexpr int kShopTab = 4;
}

void LootItem::FirstFrame() {
    btClick->onClick.Add(*this, &LootItem::OnClickBuy);
    GameUtils::AddHandler<HomeMessages::ChangeLanguageMessage>(*this, [this](const auto&) { UpdateUI(); });
    GameUtils::AddHandler<HomeMessages::ClaimLootMessage>(*this, &LootItem::OnClaimLootHandle);
    InitData();
}

void LootItem::InitData() {
    if (!lootPack_) lootPack_ = PackOf(lootType);
    // Without a pack the tile stays inert, as UpdateUI and OnClickBuy both return at once.
    if (!lootPack_) return Log::Error("IAPItem _pack {0} == null", NameOf(lootType));
    UpdateUI();
}

void LootItem::UpdateUI() {
    if (!lootPack_) return;
    txtTittle->SetText(Localization::Get(lootPack_->tittle));
    imgIconCost->SetPicture(LootOffer::IconOf(*lootPack_, sprCurrency));
    offer_.Show(*lootPack_, txtPrice,
                RemoteConfigController::GetIntConfig(StringHelper::ConfigRemote::TIME_DELAY_COMMON_LOOT,
                                                     LootOffer::kFreePackMinutes));

    // Has to follow Show, which sets whether the offer is waiting.
    const bool freePackReady = lootType == Constant::LootType::Common && !offer_.IsWaiting();
    notify->SetNotify(freePackReady, "1");
    if (freePackReady) GameUtils::RaiseMessage(HomeMessages::NotifyPanelMessage{kShopTab, 1});
}

void LootItem::OnClickBuy() {
    if (!lootPack_) return;
    if (auto* popup = UIManager::Instance().ShowPopup<LootInfoBox>()) popup->Init(lootPack_);
}

void LootItem::OnClaimLootHandle(const HomeMessages::ClaimLootMessage& message) {
    // Every tile hears of every claim. For the Common pack the time it was taken is saved before
    // the message goes out, so this redraw starts the new wait.
    if (message.lootType == lootType) UpdateUI();
}

}  // namespace game
