/*
 * Keeps the saved list of items that were bought but not yet credited, and takes an entry off
 * before claiming what it holds. Owe adds entries and saves the game; the delivering functions all
 * work on that same list, so a second delivery of one entry finds nothing and does nothing. While
 * the popup given to HoldFor is active, DeliverUnlessHeld leaves the list to it.
 */
#include "services/store/paid_goods.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_solider.h"
#include "data/rewards/loot_pack.h"

namespace game {

using Constant::ItemType;
using Constant::LootType;

namespace {

struct Holder {
    Ref<const Component> popup;
};

std::vector<PaidItemSaveData>& Owed() {
    return Data<DataCurrency>().DataSave().paidItems;
}

std::vector<ItemsInGame> ContentsOf(const ItemsInGame& item) {
    for (const LootPack& loot : Table<LootShopDatabase>().packItems) {
        if (PaidGoods::LootItem(loot.type) == item) return loot.GetItemsResult();
    }
    return {item};
}

}  // namespace

void PaidGoods::Owe(const std::vector<ItemsInGame>& items) {
    for (const auto& item : items) Owed().push_back({item.itemType, item.amount});
    // Were the wallet saved alone, a kill would keep its earlier spending and lose what that had bought.
    DataManager::Instance().SaveDataAll();
}

// Rare is looked up as "RareLoot"; a name that ItemType lacks falls back to the plain Loot item.
ItemsInGame PaidGoods::LootItem(LootType type) {
    return {.itemType = ParseEnum<ItemType>(NameOf(type) + "Loot").value_or(ItemType::Loot), .amount = 1};
}

void PaidGoods::HoldFor(const Component& popup) {
    RunState<Holder>().popup = popup;
}

void PaidGoods::Deliver(const ItemsInGame& item) {
    DeliverAs(item, ContentsOf(item));
}

void PaidGoods::DeliverAs(const ItemsInGame& item, const std::vector<ItemsInGame>& contents) {
    auto& owed = Owed();
    // Type and amount must both match, so an item owed twice takes two calls, each removing one
    // entry.
    const auto found = std::find(owed.begin(), owed.end(), PaidItemSaveData{item.itemType, item.amount});
    if (found == owed.end()) return;
    owed.erase(found);

    for (const auto& content : contents) content.Claim();
    // The soldiers go first, so that a kill between the two writes cannot lose a chest's cards.
    Data<DataSolider>().SaveData();
    Data<DataCurrency>().SaveData();
}

void PaidGoods::DeliverAll() {
    const DataManager* data = DataManager::Existing();
    if (!data || !data->GetData<DataCurrency>()) return;
    // Walks a copy, because Deliver erases from the list itself.
    for (const auto& item : std::vector(Owed())) Deliver({.itemType = item.itemType, .amount = item.amount});
}

void PaidGoods::DeliverUnlessHeld() {
    const auto& popup = RunState<Holder>().popup;
    if (!popup || !popup->node().IsActive()) DeliverAll();
}

}  // namespace game
