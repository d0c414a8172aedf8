#include "services/store/paid_goods.h"

#include <algorithm>
#include <sstream>

#include "data/modules/data_currency.h"
#include "data/modules/data_solider.h"
#include "data/rewards/loot_pack.h"
#include "engine/storage/preferences.h"

namespace game {

using Constant::ItemType;
using Constant::LootType;

namespace {

/// Holds "Gem 160 RareLoot 1 ".
constexpr std::string_view kOwedKey = "PAID_GOODS_OWED";

struct Ledger {
    Ledger() {
        std::istringstream text(Preferences::GetString(kOwedKey));
        std::string kind;
        for (int amount = 0; text >> kind >> amount;) {
            const auto type = ParseEnum<ItemType>(kind);
            if (type && amount > 0) owed.push_back({.itemType = *type, .amount = amount});
        }
    }

    void Save() const {
        std::string text;
        for (const auto& item : owed) text += fmt::format("{} {} ", NameOf(item.itemType), item.amount);
        Preferences::SetString(kOwedKey, std::move(text));
        Preferences::Save();
    }

    bool StrikeOff(const ItemsInGame& item) {
        const auto found = std::find(owed.begin(), owed.end(), item);
        if (found == owed.end()) return false;
        owed.erase(found);
        return true;
    }

    std::vector<ItemsInGame> owed;
    Ref<const Component> holder;
};

void Credit(const ItemsInGame& item) {
    for (const LootPack& loot : Table<LootShopDatabase>().packItems) {
        if (PaidGoods::LootItem(loot.type) != item) continue;
        for (const auto& content : loot.GetItemsResult()) content.Claim();
        return Data<DataSolider>().SaveData();
    }
    item.Claim();
}

}  // namespace

void PaidGoods::Owe(const std::vector<ItemsInGame>& items) {
    auto& ledger = RunState<Ledger>();
    ledger.owed.insert(ledger.owed.end(), items.begin(), items.end());
    ledger.Save();
}

ItemsInGame PaidGoods::LootItem(LootType type) {
    return {.itemType = ParseEnum<ItemType>(NameOf(type) + "Loot").value_or(ItemType::Loot), .amount = 1};
}

void PaidGoods::HoldFor(const Component& popup) {
    RunState<Ledger>().holder = popup;
}

void PaidGoods::Deliver(const ItemsInGame& item) {
    auto& ledger = RunState<Ledger>();
    if (!ledger.StrikeOff(item)) return;
    Credit(item);
    // The goods are saved before the list, so that a kill between the two writes cannot lose them.
    Data<DataCurrency>().SaveData();
    ledger.Save();
}

bool PaidGoods::Take(const ItemsInGame& item) {
    auto& ledger = RunState<Ledger>();
    if (!ledger.StrikeOff(item)) return false;
    ledger.Save();
    return true;
}

void PaidGoods::DeliverAll() {
    for (const auto& item : std::vector(RunState<Ledger>().owed)) Deliver(item);
}

void PaidGoods::DeliverUnlessHeld() {
    const auto& holder = RunState<Ledger>().holder;
    if (!holder || !holder->node().IsActive()) DeliverAll();
}

}  // namespace game
