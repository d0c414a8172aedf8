/*
 * Fills the shop's cards with soldier kinds and records each choice in the saved offer of the same
 * index. At the start it restores today's offers or draws new ones, and afterwards it reacts to
 * level and soldier events by filling or redrawing single cards. The assignments all go through
 * UpdateSoliderData, which writes the offer before it touches the card. The draws and the event
 * handlers share the list of eligible kinds, and special cards join the ordinary ones as the
 * player's level earns them.
 */
#include "home/daily_shop/daily_shop_control.h"

#include "app/library/exception_log.h"
#include "app/observer.h"
#include "data/modules/data_daily_shop.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/rows.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "home/daily_shop/daily_shop_item.h"
#include "services/analytics_controller.h"
#include "services/rewards/rewarded_video.h"
#include "ui/popups/ui_notify.h"

namespace game {

using Constant::ReasonWatchVideo;
using namespace ObserverKey;

namespace {

DailyShopSave& Record() {
    return Data<DataDailyShop>().DailyShopSave();
}

bool HasRefreshesLeft() {
    return Record().refresh < DailyShopSave::kRefreshesPerDay;
}

/// Made when it is missing, as it is for a kind that was unlocked in another scene.
SoliderDailyShopSaveData& SaleRowOf(CharacterType type) {
    auto& sales = Data<DataSoliderDailyShop>();
    if (!sales.GetData(type)) sales.CreateNewData(type, Data<DataSolider>().GetLevel(type));
    return *sales.GetData(type);
}

// Takes the kind out of the caller's list, so one draw can't offer it twice. Once the list is
// empty it gives None: with 4 kinds for 6 cards, the last two cards stay empty.
CharacterType TakeAtRandom(std::vector<CharacterType>& kinds) {
    if (kinds.empty()) return CharacterType::None;
    const CharacterType kind = Random().Pick(kinds);
    std::erase(kinds, kind);
    return kind;
}

}  // namespace

void DailyShopControl::FirstFrame() {
    OnInitDailyShop(Data<DataPlayer>().DataSave().levelPlayer);
    btnRefresh->onClick.Add(*this, &DailyShopControl::OnBtnRefreshClick);
    UpdateRefreshButton();

    // The listeners come after the first fill, so changes raised during it don't reach them. That
    // is why the button is updated by hand just above.
    auto& observer = Observer::Instance();
    observer.AddListener(SOLIDER_DAILY_SHOP_DATA_CHANGE, *this, &DailyShopControl::UpdateRefreshButton);
    observer.AddListener<int>(UPGRADE_PLAYER_LEVEL, *this, &DailyShopControl::UpgradePlayerLevel);
    observer.AddListener<CharacterType>(UPGRADE_SOLIDER_LEVEL, *this, &DailyShopControl::OnSoldierUpgraded);
    observer.AddListener<CharacterType>(UNLOCK_SOLIDER, *this, &DailyShopControl::OnSoldierUnlocked);
}

void DailyShopControl::Disabled() {
    Observer* observer = Observer::Existing();
    if (!observer) return;
    for (const char* key :
         {SOLIDER_DAILY_SHOP_DATA_CHANGE, UPGRADE_PLAYER_LEVEL, UPGRADE_SOLIDER_LEVEL, UNLOCK_SOLIDER}) {
        observer->RemoveListener(key, *this);
    }
}

int DailyShopControl::UnlockItem(int level) {
    int earned = 0;
    // Level 3 earns none, level 6 earns two (for 4 and 6), and level 8 or more earns all three.
    for (const int needed : kSpecialCardLevels) earned += level >= needed ? 1 : 0;
    return earned;
}

void DailyShopControl::OnInitDailyShop(int level) {
    auto& soldiers = Data<DataSolider>();
    solidersUnlockType_.clear();
    for (const CharacterType type : soldiers.GetUnLockList()) {
        // A kind is left out only when it is both bought and at its last level. SaleRowOf also
        // makes the missing sale rows on the way.
        if (!SaleRowOf(type).isBuy || !soldiers.IsMaxLevel(type)) solidersUnlockType_.push_back(type);
    }
    while (specialCardsEarned_ < UnlockItem(level) && TransferTtem()) continue;
    // The earned cards have left this list by now, so only those still to be earned are locked.
    for (const auto& card : dailyShopSpecialItems) card->Lock();

    // A card that throws, for instance because a table lacks its row, ends the fill there. The
    // error is logged, and FirstFrame can still set up the button and the listeners.
    try {
        if (Record().currentDay.Date() != DateTime::Now().Date()) return OnInitItems(false);
        RestoreOffers();
    } catch (const std::exception& error) {
        Utils::Log(error);
    }
}

void DailyShopControl::RestoreOffers() {
    auto& offers = Record().dailyShopSaveDatas;
    // Matches the offers to the cards, as a special card earned since the last save has no offer
    // yet.
    offers.resize(dailyShopItems.size());
    for (std::size_t index = 0; index < offers.size(); ++index) {
        const CharacterType saved = offers[index].characterType;
        // A saved kind that isn't unlocked is replaced by an eligible one that no card offers.
        // Saving each choice at once keeps the next card from getting the same kind.
        UpdateSoliderData(index, Data<DataSolider>().IsUnLock(saved) ? saved : FirstNotOffered());
    }
}

void DailyShopControl::OnInitItems(bool isRefresh) {
    auto unsold = Data<DataSoliderDailyShop>().GetCharacterTypeListCanBeBuy();
    std::erase_if(unsold, [](CharacterType type) { return !Data<DataSolider>().IsUnLock(type); });
    // On a refresh, RefreshData has already updated the record, so only a new day's draw clears
    // it.
    if (!isRefresh) Record().ClearData();

    // A refresh draws from the local list and leaves the member whole for later fills. A new day's
    // draw uses up the member itself: 10 kinds on 6 cards leave 4 in it.
    auto& source = isRefresh ? unsold : solidersUnlockType_;
    for (std::size_t index = 0; index < dailyShopItems.size(); ++index) UpdateSoliderData(index, TakeAtRandom(source));
}

bool DailyShopControl::TransferTtem() {
    if (dailyShopSpecialItems.empty()) return false;
    // Added at the end, so the cards before it keep their indexes and with them their saved
    // offers.
    dailyShopItems.push_back(dailyShopSpecialItems.front());
    dailyShopSpecialItems.erase(dailyShopSpecialItems.begin());
    ++specialCardsEarned_;
    return true;
}

void DailyShopControl::UpdateSoliderData(std::size_t index, CharacterType type) {
    auto& offers = Record().dailyShopSaveDatas;
    if (offers.size() <= index) offers.resize(index + 1);
    offers[index].characterType = type;
    Data<DataDailyShop>().OnDataChange();

    DailyShopItem& card = dailyShopItems.at(index);
    if (type == CharacterType::None) return card.SetEmpty();
    // The rarity is used directly as an index, so the list needs a background for each rarity up
    // to the highest; a missing one throws.
    card.Setup(type, sprites.at(Data<DataSolider>().GetDataConfig(type).rariry));
}

CharacterType DailyShopControl::FirstNotOffered() const {
    for (const CharacterType type : solidersUnlockType_) {
        if (!Data<DataDailyShop>().GetData(type)) return type;
    }
    return CharacterType::None;
}

void DailyShopControl::UpgradePlayerLevel(int level) {
    // A jump from level 3 to 6 moves two cards. Each is filled before the next one moves, so
    // FirstNotOffered already sees the earlier choice.
    while (specialCardsEarned_ < UnlockItem(level) && TransferTtem()) {
        // The count includes the card just moved: 5 kinds for 6 cards leave the new one empty.
        const bool enoughKinds = solidersUnlockType_.size() >= dailyShopItems.size();
        UpdateSoliderData(dailyShopItems.size() - 1, enoughKinds ? FirstNotOffered() : CharacterType::None);
    }
}

void DailyShopControl::OfferOnFirstEmptyCard(CharacterType type) {
    for (std::size_t index = 0; index < dailyShopItems.size(); ++index) {
        // Only the first empty card takes the kind. When no card is empty, nothing changes and the
        // kind isn't offered for now.
        if (dailyShopItems[index]->Type() == CharacterType::None) return UpdateSoliderData(index, type);
    }
}

// Sets the kind's card up again, because the amount, the price and the sold mark depend on the
// level. A kind without a card gets the first empty one.
void DailyShopControl::OnSoldierUpgraded(CharacterType type) {
    for (std::size_t index = 0; index < dailyShopItems.size(); ++index) {
        if (dailyShopItems[index]->Type() == type) return UpdateSoliderData(index, type);
    }
    OfferOnFirstEmptyCard(type);
}

void DailyShopControl::OnSoldierUnlocked(CharacterType type) {
    solidersUnlockType_.push_back(type);
    // Called for its effect: the sale row has to exist before the card asks whether the kind is
    // bought and the button asks whether anything can be.
    SaleRowOf(type);
    OfferOnFirstEmptyCard(type);
    UpdateRefreshButton();
}

void DailyShopControl::UpdateRefreshButton() {
    btnRefresh->interactable = HasRefreshesLeft() && Data<DataSoliderDailyShop>().IsCanBuyItem();
}

void DailyShopControl::OnBtnRefreshClick() {
    if (!HasRefreshesLeft()) {
        btnRefresh->interactable = false;
        return UINotify::Instance().ShowNoti("Out of refresh turns!");
    }
    // The press itself uses nothing up. The refresh and its analytics event wait for the callback.
    WatchVideo(ReasonWatchVideo::refreshDailyShop,
               {*this, [this] {
                    RefreshData();
                    Analytics().LogEventWatchAds(ReasonWatchVideo::refreshDailyShop);
                }});
}

void DailyShopControl::RefreshData() {
    Record().RefreshData();
    auto& soldiers = Data<DataSolider>();
    // Rebuilt because the day's draw took kinds out. The draw below uses the unsold kinds instead,
    // but FirstNotOffered reads this list later.
    solidersUnlockType_ = soldiers.GetUnLockList();
    std::erase_if(solidersUnlockType_, [&soldiers](CharacterType type) { return soldiers.IsMaxLevel(type); });
    OnInitItems(true);
}

}  // namespace game
