/*
 * Fills the shop's cells from the pack tables and turns a tap into a purchase. The base's first
 * frame wires the button and the language message and then calls InitData, which looks the pack up
 * and draws it; the subclasses supply the look-up, the redraw and the purchase. Store purchases
 * finish later, so their cells redraw on the success message, while a gem purchase is settled
 * within the tap. A pack that is not found leaves a null pointer, which the later calls check.
 */
#include "services/shop/pack_cells.h"

#include "app/library/nodes.h"
#include "app/observer.h"
#include "data/modules/data_player.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "services/shop/pack_popups.h"
#include "services/store/iap_controller.h"
#include "services/store/pack_claims.h"
#include "sound/sound_controller.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"

namespace game {

using Constant::IapType;
using HomeMessages::OnIAPSucsses;

namespace {

constexpr std::string_view kFirstTime = "<color=#FFE400>1st time</color>";
constexpr int kStarterPackLevel = 2;

// The first item stands for the whole pack, and a pack without items shows as x0.
int HeadlineAmount(const Pack& pack) {
    return pack.itemsResult.empty() ? 0 : pack.itemsResult.front().amount;
}

}  // namespace

void PackCell::FirstFrame() {
    btBuy->onClick.Add(*this, &PackCell::OnClickBuy);
    GameUtils::AddHandler<HomeMessages::ChangeLanguageMessage>(*this, [this](const auto&) { UpdateUI(); });
    InitData();
}

void PackCell::ShowPack(const Pack& pack, std::string price) {
    if (txtTittle) txtTittle->SetText(Localization::Get(pack.tittle));
    if (txtPrice) txtPrice->SetText(std::move(price));
    if (txtAmount) txtAmount->SetText(fmt::format("x{}", HeadlineAmount(pack)));
}

void PackCell::ShowBonus(const Pack& pack) {
    Utils::IsVisible(imgBonus, pack.CountBuyPack() <= 0);
    if (!txtBonus) return;
    // A first purchase gives double, so the bonus equals the headline amount: a pack of 500 adds
    // "+500". The starter pack is not doubled and gets the bare words.
    txtBonus->SetText(pack.type == IapType::STARTER_PACK ? std::string(kFirstTime)
                                                         : fmt::format("{} +{}", kFirstTime, HeadlineAmount(pack)));
}

void PackCell::LogMissingPack() const {
    Log::Error("IAPItem _pack {} == null", NameOf(typePack));
}

void InAppItem::FirstFrame() {
    GameUtils::AddHandler<OnIAPSucsses>(*this, &InAppItem::OnIAPSuccess);
    PackCell::FirstFrame();
}

void InAppItem::InitData() {
    IAPpack_ = Table<IAPDatabase>().GetItemPack(typePack);
    if (!IAPpack_) return LogMissingPack();
    UpdateUI();
}

void InAppItem::UpdateUI() {
    if (!IAPpack_) return;
    ShowPack(*IAPpack_, Store().GetPrice(typePack));
    ShowBonus(*IAPpack_);
}

void InAppItem::OnClickBuy() {
    if (IAPpack_) Store().BuyProduct(typePack);
}

void InAppItem::OnIAPSuccess(const OnIAPSucsses& message) {
    if (IsOwn(message)) UpdateUI();
}

bool InAppItem::IsOwn(const OnIAPSucsses& message) const {
    // The message reaches the other packs' cells too, so the product ID picks out the one it
    // concerns. The null check also lets the callers use `IAPpack_` freely afterwards.
    return IAPpack_ && message.googleItemID == IAPpack_->ProductID();
}

void GemOfMineItem::InitData() {
    // Must precede the look-up, which goes by this type whatever the cell was set to.
    typePack = IapType::GEM_OF_MINE_1;
    InAppItem::InitData();
}

void GemOfMineItem::UpdateUI() {
    if (IAPpack_) ShowPack(*IAPpack_, Store().GetPrice(typePack));
}

void StarterPackItem::FirstFrame() {
    InAppItem::FirstFrame();
    // The offer depends on the player's level, so a level gained has to redraw it.
    Observer::Instance().AddListener(ObserverKey::UPGRADE_PLAYER_LEVEL, *this, &StarterPackItem::UpdateUI);
}

void StarterPackItem::UpdateUI() {
    const auto& player = Data<DataPlayer>().DataSave();
    objPack->SetActive(!player.isBuyStarterPack && player.levelPlayer >= kStarterPackLevel);
    if (objPack->IsActiveSelf()) InAppItem::UpdateUI();
}

void StarterPackItem::OnIAPSuccess(const OnIAPSucsses& message) {
    if (!IsOwn(message)) return;
    Sounds().PlaySound(Constant::buy_item);
    if (auto* popup = UIManager::Instance().ShowPopup<RewardStarterPackBox>()) popup->Init(*IAPpack_);
    Data<DataPlayer>().BuyStarterPack();
    UpdateUI();
}

void GoldItem::InitData() {
    goldPack_ = Table<GoldShopDatabase>().GetGoldPack(typePack);
    if (!goldPack_) return LogMissingPack();
    UpdateUI();
}

void GoldItem::UpdateUI() {
    if (!goldPack_) return;
    ShowPack(*goldPack_, std::to_string(goldPack_->cost));
    ShowBonus(*goldPack_);
}

void GoldItem::OnClickBuy() {
    // The claim has been counted by the time this returns true, so the redraw takes the first-time
    // bonus away at once.
    if (goldPack_ && Packs::BuyWithGems(*goldPack_)) ShowBonus(*goldPack_);
}

}  // namespace game
