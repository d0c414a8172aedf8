/*
 * Shows one kind's experience as an offer and sells it for gold. Setup works out the amount and
 * the price, fills the labels and picks the look from the sale row, while SetLook switches all the
 * nodes together so that two looks never mix. A purchase pays first, then adds the experience,
 * updates the sale row and opens the reward popup.
 */
#include "home/daily_shop/daily_shop_item.h"

#include <stdexcept>

#include "app/observer.h"
#include "data/modules/data_daily_shop.h"
#include "data/modules/data_solider.h"
#include "data/rewards/shop_packs.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/payment.h"
#include "services/shop/pack_popups.h"
#include "ui/localization/ui_localize.h"

namespace game {

namespace {

// Turns a missing table row into an exception that names the kind. OnInitDailyShop catches and
// logs it.
template <class Row>
const Row& Required(const Row* row, CharacterType type) {
    if (!row) throw std::out_of_range(fmt::format("The daily shop lacks a row for {}", NameOf(type)));
    return *row;
}

const std::string& AvatarOf(CharacterType type) {
    return Required(Table<CharacterVisualDataConfig>().GetData(type), type).avt.at(0);
}

}  // namespace

void DailyShopItem::FirstFrame() {
    btnBuyClick->onClick.Add(*this, &DailyShopItem::OnBtnBuyClickHandle);
    Observer::Instance().AddListener<CharacterType>(ObserverKey::ADD_EXP, *this, [this](CharacterType type) {
        // The event reaches every card, so each one redraws only for its own kind.
        if (type == type_) ShowExperience();
    });
}

void DailyShopItem::Disabled() {
    if (effGo) effGo->SetActive(false);
}

void DailyShopItem::Setup(CharacterType type, const std::string& bg) {
    auto& soldiers = Data<DataSolider>();
    const auto& config = soldiers.GetDataConfig(type);
    maxBP_ = Required(Table<MaxBPConfig>().GetData(soldiers.GetLevel(type)), type).maxBP;
    // The rarity multiplies the price: an amount of 50 at rarity 3 costs 150 gold.
    price_ = maxBP_ * config.rariry;
    type_ = type;

    UILocalize::Tie(*txtTittle, config.name);
    txtMaxBP->SetText(fmt::format("+{}", maxBP_));
    txtPrice->SetNumber(price_);
    imgSoliderAva->SetPicture(AvatarOf(type));
    blockBG->SetPicture(bg);
    ShowExperience();
    SetLook(IsBought() ? Look::SoldOut : Look::OnSale);
}

void DailyShopItem::SetEmpty() {
    type_ = CharacterType::None;
    SetLook(Look::Empty);
}

void DailyShopItem::Lock() {
    type_ = CharacterType::None;
    SetLook(Look::Locked);
}

void DailyShopItem::SetLook(Look look) {
    lockGO->SetActive(look == Look::Locked);
    emptyGO->SetActive(look == Look::Empty);
    // A sold card keeps its offer visible beneath the sold mark, but loses the highlight and the
    // working button.
    offerGO->SetActive(look == Look::OnSale || look == Look::SoldOut);
    effGo->SetActive(look == Look::OnSale);
    soldOut->SetActive(look == Look::SoldOut);
    btnBuyClick->interactable = look == Look::OnSale;
}

void DailyShopItem::ShowExperience() {
    auto& soldiers = Data<DataSolider>();
    const int exp = soldiers.GetExp(type_), expNeed = soldiers.GetExpNeeded(type_);
    txtCurentBP->SetText(fmt::format("{}/{}", exp, expNeed));
    // A full bar also covers a need of zero, which would otherwise be divided by. The casts keep
    // the fraction: 30 of 120 gives 0.25.
    imgExpSlider->SetValue(exp >= expNeed ? 1 : static_cast<float>(exp) / static_cast<float>(expNeed));
}

bool DailyShopItem::IsBought() const {
    const auto* row = Data<DataSoliderDailyShop>().GetData(type_);
    // A kind without a sale row counts as not bought.
    return row && row->isBuy;
}

void DailyShopItem::OnBtnBuyClickHandle() {
    if (type_ == CharacterType::None || IsBought()) return;
    // Nothing has been given yet, so a payment that fails leaves the card as it was.
    if (!Pay(CurrencyType::Gold, price_)) return;
    Data<DataSolider>().AddExp(type_, maxBP_);
    Data<DataSoliderDailyShop>().ChangeDataItem(type_);
    SetLook(Look::SoldOut);

    // The experience was added above; this pack only tells the popup what to show.
    Pack shown;
    shown.tittle = Data<DataSolider>().GetDataConfig(type_).name;
    shown.icon = AvatarOf(type_);
    shown.defaultAmount = maxBP_;
    shown.defaultCurrency = imgDefaultIcon;
    RewardPackBox::Open(shown);
}

}  // namespace game
