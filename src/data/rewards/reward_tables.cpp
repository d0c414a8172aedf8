/*
 * Looks up pictures and colours, picks the rewards for stages and videos, and credits items that
 * aren't for soldiers. Sprite lookups fall back to entry 0, while rig and colour lookups report a
 * gap with an empty string or nullopt. Claim adds gold and gems to DataCurrency directly, but
 * sends player experience out as a PlayerLevelMessage.
 */
#include "data/rewards/reward_tables.h"

#include "app/messages.h"
#include "data/modules/data_currency.h"
#include "data/rows.h"
#include "engine/core/random.h"

namespace game {

using Constant::ItemType;
using Constant::LootType;

namespace {

template <class Key, class Value>
const Value& EntryOrFirst(const std::map<Key, Value>& entries, Key key) {
    // Entry 0 must exist in each map used here; without it a missing key makes at() throw.
    return entries.at(entries.contains(key) ? key : Key{0});
}

std::optional<Color> MaterialOf(const std::map<ClassType, Color>& materials, ClassType type, std::string_view name) {
    if (materials.contains(type)) return materials.at(type);
    Log::Error("Missing {} :{}", name, NameOf(type));
    return std::nullopt;
}

}  // namespace

const std::string& RewardDatabase::GetSpriteItem(ItemType typeItem) const {
    return EntryOrFirst(spriteItem, typeItem);
}

const std::string& RewardDatabase::GetSpriteLoot(LootType typeLoot) const {
    return EntryOrFirst(spriteLoots, typeLoot).at(0);
}

const std::string& RewardDatabase::GetBgSpriteLoot(LootType typeLoot) const {
    return EntryOrFirst(spriteLoots, typeLoot).at(1);
}

const std::string& RewardDatabase::GetSpriteEstatesSoldier(ClassType classType) const {
    return EntryOrFirst(spriteEstatesSoldier, classType);
}

const std::string& RewardDatabase::GetSpriteEstatesEnemy(ClassType classType) const {
    return EntryOrFirst(spriteEstatesEnemy, classType);
}

std::string RewardDatabase::GetSkeletonDataAsset(CharacterType characterType) const {
    // Returned by value, since the empty fallback has no stored string to refer to.
    return skeletonDataSoldiers.contains(characterType) ? skeletonDataSoldiers.at(characterType) : "";
}

std::optional<Color> RewardDatabase::GetMaterialEstatesSoldier(ClassType classType) const {
    return MaterialOf(materialEstatesSoldier, classType, "materialEstatesSoldier");
}

std::optional<Color> RewardDatabase::GetMaterialEstatesEmeny(ClassType classType) const {
    return MaterialOf(materialEstatesEnemy, classType, "GetMaterialEstatesEmeny");
}

void RewardDatabase::Claim(ItemType typeItem, int amount) {
    switch (typeItem) {
        case ItemType::Gold: Data<DataCurrency>().AddCurrency(CurrencyType::Gold, amount); break;
        case ItemType::Gem: Data<DataCurrency>().AddCurrency(CurrencyType::Gem, amount); break;
        case ItemType::ExpPlayer: GameUtils::RaiseMessage(HomeMessages::PlayerLevelMessage{.exp = amount}); break;
        default: break;
    }
}

LootType RewardEndGameDatabase::GetLootEndGame(int stageIndex) const {
    // With no lists at all the answer is Common, before any row is looked for.
    if (lsLoots.empty()) return LootType::Common;
    const int group = stageIndex / kGroupSize;
    // The group picks both the list and the entry in it: stage 25 is in group 2 and gets entry 2
    // of list 2.
    return NearestRow(NearestRow(lsLoots, group), group);
}

const ItemsInGame& RewardEndGameDatabase::GetRewardEndGame(int stageIndex) const {
    // The position is the whole stage index, not its remainder: stage 7 asks for entry 7 of list
    // 0, but stage 25 asks for entry 25 of list 2 and gets the nearest, its last.
    return NearestRow(NearestRow(lsItems, stageIndex / kGroupSize), stageIndex);
}

ItemsInGame ItemRewardVideo::GetItemResult() const {
    return {.itemType = typeItem, .amount = isRandomAmount ? Random().Range(amount_Min, amount_Max) : amount};
}

const ItemRewardVideo* VideoRewardDatabase::GetItemRewardVideo() const {
    int total = 0;
    for (const auto& item : lsItems) total += item.weight;
    int drawn = Random().Range(0, total);
    for (const auto& item : lsItems) {
        // Each row takes a stretch as long as its weight. With weights 5, 3 and 2, a draw of 6
        // passes the first row, becomes 1 and lands in the second. A row of weight 0 is never
        // chosen.
        if (drawn < item.weight) return &item;
        drawn -= item.weight;
    }
    return nullptr;
}

}  // namespace game
