#pragma once

#include <string>
#include <vector>

#include "app/constant.h"
#include "data/base_data.h"
#include "data/kinds.h"

namespace game {

struct CurrencyConfig;

struct CurrencySaveData {
    std::string key;
    int id = 0;
    CurrencyType type = CurrencyType::None;
    int value = 0;

    void Map(RecordMapper& field);
};

/// An item that the player has paid for and not yet received.
struct PaidItemSaveData {
    Constant::ItemType itemType = Constant::ItemType::Gold;
    int amount = 0;

    void Map(RecordMapper& field);
    bool operator==(const PaidItemSaveData&) const = default;
};

struct CurrencySave final : BaseDataSave {
    std::vector<CurrencySaveData> dataList;
    /// Kept with the balances, so that one write both credits an item and strikes it off.
    std::vector<PaidItemSaveData> paidItems;

    int GetCurrency(CurrencyType type) const;
    void SetCurrency(CurrencyType type, int value);
    void OnInit(const CurrencyConfig& config);
    /// Adds a row for each currency of the table that has none.
    void OnUpdate(const CurrencyConfig& config);
    void Map(RecordMapper& field) override;
};

/// The payload of SET_CURRENCY (the amount held), ADD_CURRENCY (the change) and REMOVE_CURRENCY (the amount taken).
struct CurrencyEventData {
    CurrencyType type = CurrencyType::None;
    int value = 0;

    bool operator==(const CurrencyEventData&) const = default;
};

/// The player's gold and gems.
class DataCurrency final : public SavedData<CurrencySave> {
public:
    static constexpr std::string_view kName = "DataCurrency";
    DataCurrency() : SavedData(kName, SavingKey::CURRENCY) {}

    int GetCurrency(CurrencyType type) const { return dataSave_.GetCurrency(type); }
    bool HasCurrency(CurrencyType type, int value) const { return GetCurrency(type) >= value; }
    /// Spending is adding a negative amount; the caller checks first that there is enough.
    void AddCurrency(CurrencyType type, int value);
    /// Saves the record at once.
    void RemoveCurrency(CurrencyType type, int value);
    bool UseCurrency(CurrencyType type, int value);
    /// Raises no event.
    void SetCurrency(CurrencyType type, int value) { dataSave_.SetCurrency(type, value); }

private:
    void Reconcile() override;
};

}  // namespace game
