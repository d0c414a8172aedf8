/*
 * Maintains two saved records of the daily shop: the cards on show, and for each soldier kind its
 * level and whether its card was bought. The cards are cleared and then added one at a time
 * through OnSetData. In the second record, ChangeDataItem closes a kind for buying and
 * SoliderLevelUp opens it again. After loading, each Reconcile removes kinds that are not named
 * soldiers, but the first keeps the place of a bad card and the second erases the row.
 */
#include "data/modules/data_daily_shop.h"

#include "app/observer.h"
#include "data/rows.h"
#include "data/tables/soldier_tables.h"

namespace game {

namespace {

bool IsForSale(CharacterType type) {
    return IsSoldier(type) && IsNamed(type);
}

}  // namespace

void DailyShopSave::ClearData() {
    // RefreshData adds one to the count, so the reset to 0 has to follow it.
    RefreshData();
    refresh = 0;
}

void DailyShopSave::RefreshData() {
    currentDay = DateTime::Now();
    dailyShopSaveDatas.clear();
    ++refresh;
}

DailyShopSaveData* DataDailyShop::GetData(CharacterType type) {
    return FindRow(dataSave_.dailyShopSaveDatas, &DailyShopSaveData::characterType, type);
}

void DataDailyShop::OnSetData(CharacterType type, DateTime date) {
    dataSave_.dailyShopSaveDatas.push_back({type});
    // Only the calendar day is compared, so cards added later on the same day leave the stored
    // time as it was.
    if (date.Date() != dataSave_.currentDay.Date()) dataSave_.currentDay = date;
    OnDataChange();
}

void DataDailyShop::Reconcile() {
    dataSave_.refresh = std::clamp(dataSave_.refresh, 0, game::DailyShopSave::kRefreshesPerDay);
    auto& cards = dataSave_.dailyShopSaveDatas;
    cards.resize(std::min(cards.size(), Table<SoliderConfig>().dataArray.size()));
    for (auto& card : cards) {
        // The lookup finds the first card of a kind, so a later one with the same kind has another
        // address. Cards A, B, A become A, B, None, and the others keep their positions.
        const bool repeated = GetData(card.characterType) != &card;
        if (repeated || !IsForSale(card.characterType)) card.characterType = CharacterType::None;
    }
}

SoliderDailyShopSaveData* DataSoliderDailyShop::GetData(CharacterType type) {
    return FindRow(dataSave_.dailyShopSaveDatas, &SoliderDailyShopSaveData::characterType, type);
}

int DataSoliderDailyShop::GetSizeSolider() const {
    return CountOf(dataSave_.dailyShopSaveDatas);
}

void DataSoliderDailyShop::CreateNewData(CharacterType type, int level) {
    dataSave_.dailyShopSaveDatas.push_back({type, false, level});
}

std::vector<CharacterType> DataSoliderDailyShop::GetCharacterTypeListCanBeBuy() const {
    std::vector<CharacterType> kinds;
    for (const auto& row : dataSave_.dailyShopSaveDatas) {
        if (!row.isBuy) kinds.push_back(row.characterType);
    }
    return kinds;
}

void DataSoliderDailyShop::ChangeDataItem(CharacterType type) {
    // The event is raised even when the kind has no row.
    if (auto* row = GetData(type)) row->isBuy = true;
    Observer::Instance().InvokeEvent(ObserverKey::SOLIDER_DAILY_SHOP_DATA_CHANGE);
}

void DataSoliderDailyShop::SoliderLevelUp(CharacterType type) {
    if (auto* row = GetData(type)) {
        // The new level brings a new card to buy, so the kind is listed by
        // GetCharacterTypeListCanBeBuy again.
        row->isBuy = false;
        ++row->level;
    }
    Observer::Instance().InvokeEvent(ObserverKey::SOLIDER_DAILY_SHOP_DATA_CHANGE);
}

void DataSoliderDailyShop::Reconcile() {
    auto& rows = dataSave_.dailyShopSaveDatas;
    std::erase_if(rows, [](const auto& row) { return !IsForSale(row.characterType); });
    DropRepeats(rows, [](const auto& row) { return row.characterType; });
    for (auto& row : rows) row.level = std::clamp(row.level, 1, kMaxSoldierLevel);
}

}  // namespace game
