/*
 * Shows bought packs and paces the crediting of their items, which already wait in PaidGoods.
 * Begin copies the items and holds the waiting goods back; the flying icons then deliver them on
 * arrival. One popup credits everything on a single OK, while the starter pack's goes through two
 * items by `next_` and ends with the chest. Each keeps its own state besides the disabled button,
 * because OnBack reaches the same handlers without it.
 */
#include "services/shop/pack_popups.h"

#include "app/game_controller.h"
#include "app/library/colored_text.h"
#include "data/rewards/loot_pack.h"
#include "data/rewards/reward_tables.h"
#include "engine/render/picture.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/loot/open_loot_box.h"
#include "services/store/pack_claims.h"
#include "services/store/paid_goods.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"
#include "ui/rewards/currency_effect.h"

namespace game {

namespace {

/// A narrower picture is shown at twice its size.
constexpr float kSmallIconWidth = 250;
constexpr float kPopSeconds = 0.5f;

}  // namespace

void PackPopup::Begin(const Pack& pack) {
    type_ = pack.type;
    // Doubling depends on the purchase count, so this has to run before the purchase is counted:
    // at count 0 an item of 500 shows as 1000, at count 1 as 500.
    itemsResult_ = Packs::NextItems(pack);
    if (!itemsResult_.empty()) PaidGoods::HoldFor(*this);
    okBtn->interactable = true;
    if (titleText) titleText->SetText(Localization::Get("lb_congratulations"));
    if (nameText) nameText->SetText(Localization::Get(pack.tittle));
}

void PackPopup::ShowIcon(const std::string& picture) {
    imgIcon->SetPicture(picture);
    imgIcon->SetNativeSize();
    // Undoes the doubling that a narrow picture may have left from the item before.
    imgIcon->node().scale = Vec2{1};
}

void PackPopup::ShowItem(const ItemsInGame& item, const std::string& picture) {
    ShowIcon(picture);
    // Reads the width that SetNativeSize has just set, so it must follow ShowIcon. A picture 200
    // wide is doubled, one of 250 is not.
    if (imgIcon->node().size.x < kSmallIconWidth) imgIcon->node().scale = Vec2{2};
    if (amountText) amountText->SetText(fmt::format("x{}", item.amount));
    imgCurrency->SetPicture(Table<RewardDatabase>().GetSpriteItem(item.itemType));
}

void PackPopup::FlyIcons(const ItemsInGame& item, Callback<> onArrival, Callback<> afterwards) {
    // Stays off after the flight too, until Begin or the second item's pop-in turns it on again.
    okBtn->interactable = false;
    GameController::Instance().currencyEffect->DoFlyEffect(&imgIcon->node(), item.itemType, std::move(onArrival),
                                                           std::move(afterwards));
}

void PackPopup::LogOk() const {
    const std::string line = fmt::format("{} OnClickOK {}", node().name, NameOf(type_));
    Log::Info("{}", Utilities::StringColor(Constant::ColorString::yellow, line));
}

void RewardPackBox::Open(const Pack& pack) {
    if (auto* popup = UIManager::Instance().ShowPopup<RewardPackBox>()) popup->Init(pack);
}

void RewardPackBox::Created() {
    PackPopup::Created();
    okBtn->onClick.Add(*this, &RewardPackBox::OnClickOK);
}

void RewardPackBox::Init(const Pack& pack) {
    Begin(pack);
    awaitsOk_ = true;
    if (!itemsResult_.empty()) return ShowItem(itemsResult_.front(), pack.icon);

    ShowIcon(pack.icon);
    if (amountText) amountText->SetText(fmt::format("+{}", pack.defaultAmount));
    imgCurrency->SetPicture(pack.defaultCurrency);
}

void RewardPackBox::OnClickOK() {
    // Reads and clears the flag in one step, so a second OK or a back press during the flight
    // cannot deliver the items twice.
    if (!std::exchange(awaitsOk_, false)) return;
    okBtn->interactable = false;
    LogOk();
    if (itemsResult_.empty()) return ClosePopup();

    // The closure has its own copy of the items, so a later Init cannot change what this flight
    // delivers.
    const auto deliver = [items = itemsResult_] {
        for (const auto& item : items) PaidGoods::Deliver(item);
    };
    FlyIcons(itemsResult_.front(), {*this, deliver}, {*this, &RewardPackBox::ClosePopup});
}

void RewardStarterPackBox::Created() {
    PackPopup::Created();
    // The step is read once for each tap, so one tap cannot run through both items as OnBack does.
    okBtn->onClick.Add(*this, [this] { next_ == Step::First ? NextReward() : OnClickOK(); });
}

void RewardStarterPackBox::Init(const Pack& pack) {
    Begin(pack);
    // The steps read items 0 and 1 without a check, so a shorter pack has to stop here.
    if (itemsResult_.size() < 2) return ClosePopup();
    next_ = Step::First;
    mainPanel->scale = Vec2{1};
    UpdateUI(itemsResult_[0]);
}

void RewardStarterPackBox::UpdateUI(const ItemsInGame& item) {
    ShowItem(item, item.itemType == Constant::ItemType::Gold ? sprIconGold : sprIconGem);
}

void RewardStarterPackBox::NextReward() {
    if (next_ != Step::First) return;
    next_ = Step::Second;
    FlyIcons(itemsResult_[0], {*this, [this, item = itemsResult_[0]] {
                                   PaidGoods::Deliver(item);
                                   // OnBack may have moved the step on to None while this icon
                                   // flew. The second item is then in flight itself and must not
                                   // pop in again.
                                   if (next_ == Step::Second) ShowSecondItem();
                               }});
}

void RewardStarterPackBox::ShowSecondItem() {
    UpdateUI(itemsResult_[1]);
    mainPanel->scale = Vec2{0};
    ScaleTo(mainPanel, 1, kPopSeconds).Ease(Ease::OutBack).Unscaled().OnComplete(*this, [this] {
        // A back press during the pop-in has already taken the second item, and the button then
        // stays off.
        okBtn->interactable = next_ == Step::Second;
    });
}

void RewardStarterPackBox::OnClickOK() {
    if (next_ != Step::Second) return;
    next_ = Step::None;
    LogOk();
    FlyIcons(itemsResult_[1], {*this, [this, item = itemsResult_[1]] {
                                   PaidGoods::Deliver(item);
                                   // Closing and opening happen in one call, so no LateFrame falls
                                   // between the end of this popup's hold and the start of the
                                   // chest's.
                                   ClosePopup();
                                   OpenChest();
                               }});
}

void RewardStarterPackBox::OnBack() {
    // From First both calls act, because the first one moves the step to Second, and both items
    // fly at once. From Second only the other call acts, and from None neither does.
    NextReward();
    OnClickOK();
}

void RewardStarterPackBox::OpenChest() {
    const LootPack* chest = Table<LootShopDatabase>().GetLootPack(Packs::kStarterLoot);
    if (!chest) return Log::Error("IAPItem _pack {} == null", NameOf(Packs::kStarterLoot));
    auto* popup = UIManager::Instance().ShowPopup<OpenLootBox>();
    if (!popup) return;

    // The chest stays on the saved list until it is claimed, so that even a killed app cannot lose it.
    PaidGoods::HoldFor(*popup);
    // Rolled once for both the popup and the claim, so that the player is credited with what was
    // shown. The claim copies the roll and needs nothing from the popup that has just closed.
    const auto roll = chest->GetItemsResult();
    const OwedReward claim([roll] { PaidGoods::DeliverAs(PaidGoods::LootItem(Packs::kStarterLoot), roll); });
    popup->Init(chest, roll, claim);
}

}  // namespace game
