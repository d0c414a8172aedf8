#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/items_in_game.h"
#include "data/tables/table.h"

namespace game {

GAME_ENUM(ProductType, Consumable = 0, NonConsumable, Subscription);

/// Something that the shop sells.
struct Pack {
    Constant::IapType type = Constant::IapType::GOLD_1;
    /// A text key.
    std::string tittle;
    std::string icon;
    /// The amount and the picture that the reward popup shows for a pack without items.
    int defaultAmount = 0;
    std::string defaultCurrency;
    /// The first is the one that the shop's cell shows.
    std::vector<ItemsInGame> itemsResult;

    /// Copies that keep only the kind and the amount.
    std::vector<ItemsInGame> GetItemsResult() const;
    /// How often this kind of pack was bought, kept in the preferences.
    int CountBuyPack() const;
    void SetCountBuyPack(int count) const;
};

/// A pack bought in the in-app store.
struct IAPPack : Pack {
    ProductType productType = ProductType::Consumable;
    std::string shortID;
    /// Shown until the store has answered.
    std::string defaultPrice;

    std::string ProductID() const;
};

/// A pack bought with gems.
struct GoldPack : Pack {
    int cost = 0;
};

struct IAPDatabase {
    std::vector<IAPPack> packItems;

    const IAPPack* GetItemPack(Constant::IapType typePack) const;
    const IAPPack* GetItemPack(std::string_view productID) const;
};

struct GoldShopDatabase {
    std::vector<GoldPack> packItems;

    const GoldPack* GetGoldPack(Constant::IapType typePack) const;
};

}  // namespace game
