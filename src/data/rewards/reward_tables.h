#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/rewards/items_in_game.h"
#include "data/tables/table.h"
#include "engine/core/math.h"

namespace game {

/// How rewards and classes look, and the one place where gold, gems and player experience are credited.
struct RewardDatabase {
    std::map<Constant::ItemType, std::string> spriteItem;
    /// The pack's icon, then its background.
    std::map<Constant::LootType, std::vector<std::string>> spriteLoots;
    std::map<CharacterType, std::string> skeletonDataSoldiers;
    /// The frame behind a portrait.
    std::map<ClassType, std::string> spriteEstatesSoldier, spriteEstatesEnemy;
    /// The colour of the burst that a unit leaves when it dies.
    std::map<ClassType, engine::Color> materialEstatesSoldier, materialEstatesEnemy;

    // A kind that has no picture of its own gets that of kind 0.
    const std::string& GetSpriteItem(Constant::ItemType typeItem) const;
    const std::string& GetSpriteLoot(Constant::LootType typeLoot) const;
    const std::string& GetBgSpriteLoot(Constant::LootType typeLoot) const;
    const std::string& GetSpriteEstatesSoldier(ClassType classType) const;
    const std::string& GetSpriteEstatesEnemy(ClassType classType) const;

    /// The rig's name; empty when the kind has none.
    std::string GetSkeletonDataAsset(CharacterType characterType) const;
    std::optional<engine::Color> GetMaterialEstatesSoldier(ClassType classType) const;
    std::optional<engine::Color> GetMaterialEstatesEmeny(ClassType classType) const;

    /// Any other kind than Gold, Gem and ExpPlayer gives nothing.
    static void Claim(Constant::ItemType typeItem, int amount);
};

/// What a won stage gives, in groups of ten stages.
struct RewardEndGameDatabase {
    static constexpr int kGroupSize = 10;

    std::vector<std::vector<ItemsInGame>> lsItems;
    std::vector<std::vector<Constant::LootType>> lsLoots;

    /// Every stage of group g gives the group's entry g.
    Constant::LootType GetLootEndGame(int stageIndex) const;
    /// The reward of a first clear. Past the first group, every stage gives its group's last entry.
    const ItemsInGame& GetRewardEndGame(int stageIndex) const;
};

struct ItemRewardVideo {
    Constant::ItemType typeItem = Constant::ItemType::Gold;
    int weight = 0;
    bool isRandomAmount = true;
    /// A drawn amount stays below `amount_Max`.
    int amount_Min = 0, amount_Max = 0, amount = 0;

    ItemsInGame GetItemResult() const;
};

/// What the home screen's video may give.
struct VideoRewardDatabase {
    std::vector<ItemRewardVideo> lsItems;

    const std::vector<ItemRewardVideo>& ListItems() const { return lsItems; }
    /// Draws a row by weight; null when no row has any.
    const ItemRewardVideo* GetItemRewardVideo() const;
};

}  // namespace game
