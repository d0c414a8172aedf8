/*
 * Holds the currency balances and tells observers about each gain and loss. A change is written to
 * the row first, then announced, then reported through OnDataChange, so an observer that asks for
 * the balance gets the new one. UseCurrency is the checked way to spend: it goes on to
 * RemoveCurrency only when the balance covers the price.
 */
#include "data/modules/data_currency.h"

#include "app/observer.h"
#include "data/rows.h"
#include "data/tables/player_tables.h"

namespace game {

int CurrencySave::GetCurrency(CurrencyType type) const {
    const auto* row = FindRow(dataList, &CurrencySaveData::type, type);
    return row ? row->value : 0;
}

void CurrencySave::SetCurrency(CurrencyType type, int value) {
    // A currency without a row is left alone; rows are created by OnInit and OnUpdate only.
    if (auto* row = FindRow(dataList, &CurrencySaveData::type, type)) row->value = value;
}

void CurrencySave::OnInit(const CurrencyConfig& config) {
    for (const auto& currency : config.dataArray) dataList.push_back({currency.key, currency.id, currency.type});
}

void CurrencySave::OnUpdate(const CurrencyConfig& config) {
    for (const auto& currency : config.dataArray) {
        if (FindRow(dataList, &CurrencySaveData::type, currency.type)) continue;
        dataList.push_back({currency.key, currency.id, currency.type});
    }
}

void DataCurrency::AddCurrency(CurrencyType type, int value) {
    SetCurrency(type, SaturatingAdd(GetCurrency(type), value));
    Observer::Instance().InvokeEvent(ObserverKey::ADD_CURRENCY, CurrencyEventData{type, value});
    OnDataChange();
}

void DataCurrency::RemoveCurrency(CurrencyType type, int value) {
    // The value is widened before it is negated, because the negative of the smallest int does not
    // fit in an int.
    SetCurrency(type, SaturatingAdd(GetCurrency(type), -std::int64_t{value}));
    Observer::Instance().InvokeEvent(ObserverKey::REMOVE_CURRENCY, CurrencyEventData{type, value});
    OnDataChange();
    SaveData();
}

bool DataCurrency::UseCurrency(CurrencyType type, int value) {
    if (!HasCurrency(type, value)) return false;
    RemoveCurrency(type, value);
    return true;
}

void DataCurrency::Reconcile() {
    std::erase_if(dataSave_.dataList, [](const auto& row) { return !IsNamed(row.type); });
    // An entry with an unknown item or no positive amount has nothing to deliver.
    std::erase_if(dataSave_.paidItems, [](const auto& item) { return !IsNamed(item.itemType) || item.amount <= 0; });
    dataSave_.OnUpdate(Table<CurrencyConfig>());
    for (auto& row : dataSave_.dataList) row.value = std::max(row.value, 0);
    // Sent last, so that listeners receive balances that are already completed and raised to at
    // least 0.
    for (const auto type : {CurrencyType::Gem, CurrencyType::Gold}) {
        Observer::Instance().NotifyEvent(ObserverKey::SET_CURRENCY, CurrencyEventData{type, GetCurrency(type)});
    }
}

}  // namespace game
