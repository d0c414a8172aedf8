/*
 * Finds packs by kind or by store product id, and keeps one purchase count for each kind in the
 * preferences. The lookups return pointers into the database's own vector, so a result holds only
 * until that vector changes; null means that no pack matched.
 */
#include "data/rewards/shop_packs.h"

#include "app/library/colored_text.h"
#include "app/prelude.h"
#include "data/rows.h"
#include "engine/storage/preferences.h"

namespace game {

namespace {

constexpr std::string_view kProductPrefix = "com.quorvel.tarnvoss.";

// The key rests on the kind's name, so renaming a kind loses sight of its stored count. Packs of
// one kind share a count.
std::string CounterKey(Constant::IapType type) {
    return fmt::format("Count_Buy_{}", NameOf(type));
}

template <class Kind>
const Kind* FindPack(const std::vector<Kind>& packs, Constant::IapType type, std::string_view name) {
    const Kind* pack = FindRow(packs, &Pack::type, type);
    if (!pack)
        Log::Info("{}", Utilities::StringColor(Constant::ColorString::red,
                                               fmt::format(" Can't get {} {}", name, NameOf(type))));
    return pack;
}

}  // namespace

std::vector<ItemsInGame> Pack::GetItemsResult() const {
    std::vector<ItemsInGame> copies;
    for (const auto& item : itemsResult) copies.push_back({.itemType = item.itemType, .amount = item.amount});
    return copies;
}

int Pack::CountBuyPack() const {
    return Preferences::GetInt(CounterKey(type));
}

void Pack::SetCountBuyPack(int count) const {
    Preferences::SetInt(CounterKey(type), count);
    Preferences::Save();
}

std::string IAPPack::ProductID() const {
    return std::string(kProductPrefix) + shortID;
}

const IAPPack* IAPDatabase::GetItemPack(Constant::IapType typePack) const {
    return FindPack(packItems, typePack, "IAPPack");
}

// Compares whole ids, so pass the prefixed id and not shortID. Unlike the lookup by kind, a miss
// is not logged.
const IAPPack* IAPDatabase::GetItemPack(std::string_view productID) const {
    for (const auto& pack : packItems) {
        if (pack.ProductID() == productID) return &pack;
    }
    return nullptr;
}

const GoldPack* GoldShopDatabase::GetGoldPack(Constant::IapType typePack) const {
    return FindPack(packItems, typePack, "GetGoldPack");
}

}  // namespace game
