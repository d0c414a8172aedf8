#pragma once

#include <string>
#include <vector>

#include "data/rewards/items_in_game.h"
#include "data/tables/table.h"

namespace game {

struct NewSoldierInLoot {
    Constant::SoldierRarity soldierRarity = Constant::SoldierRarity::Common;
    int percent = 0;
};

struct ExpSoldierInLoot {
    Constant::SoldierRarity soldierRarity = Constant::SoldierRarity::Common;
    int amount = 1;
};

/// A chest of random rewards: gold, chances of a new soldier, and experience for soldiers already owned.
struct LootPack {
    /// What the tutorial's pack gives towards the first Fighter upgrade.
    static constexpr int kTutorialGold = 50, kTutorialExp = 10;

    Constant::LootType type = Constant::LootType::Common;
    /// A text key.
    std::string tittle;
    /// Shown as it stands.
    std::string lootName;
    CurrencyType currencyType = CurrencyType::None;
    int cost = 0;
    /// Minutes of transport.
    int timeToOpen = 0;
    int gemToSkip = 0;
    /// The gold stays below `goldMax`.
    int goldMin = 0, goldMax = 0;
    /// The chest open, and closed.
    std::string icon, sprIconClose;
    std::vector<NewSoldierInLoot> newSoldierInLoots;
    std::vector<ExpSoldierInLoot> expSoldierInLoots;
    bool isTutorialLoot = false;

    /// Rolls afresh: the gold, then the new soldiers, then the experience. Nothing is credited.
    std::vector<ItemsInGame> GetItemsResult() const;
    static std::vector<ItemsInGame> GetItemsResultOfTutorial();

    std::vector<NewSoldierInLoot> GetNewSoldierInLoots() const { return newSoldierInLoots; }
    std::vector<ExpSoldierInLoot> GetExpSoldierInLoots() const { return expSoldierInLoots; }
    int ExpSoldierMin() const;
    int ExpSoldierMax() const;
    int GetPercentNewSoldierInLoots(Constant::SoldierRarity rarity) const;
};

struct LootShopDatabase {
    std::vector<LootPack> packItems;

    const LootPack* GetLootPack(Constant::LootType typePack) const;
};

}  // namespace game
