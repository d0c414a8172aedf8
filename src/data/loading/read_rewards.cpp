/*
 * Reads what the player can be given or sold: reward pictures, stage and video rewards, login
 * days, loot packs and shop packs. ReadRewardTables opens the simpler files itself and leaves the
 * rest to ReadLogin, ReadLoot and ReadShop. ReadLogin must run before ReadLoot, since it adds the
 * DailyRewardVisualConfig that ReadLoot completes with the prices for skipping a wait. Ranges of
 * kinds go by the order of the enumerations, through ReadBetween for a single cell and
 * ValuesBetween for the kinds a list is held to.
 */
#include "data/loading/table_set.h"
#include "data/rewards/login_rewards.h"
#include "data/rewards/loot_pack.h"
#include "data/rewards/reward_tables.h"
#include "data/rewards/shop_packs.h"

namespace game {

using Constant::AllReward;
using Constant::IapType;
using Constant::ItemType;
using Constant::LootType;
using Constant::SoldierRarity;

namespace {

constexpr int kSecondsPerMinute = 60;

// Both ends are kept, and a value later added between them is included without a change here.
template <class Enum>
std::vector<Enum> ValuesBetween(Enum first, Enum last) {
    std::vector<Enum> values;
    for (const Enum value : EnumValues<Enum>()) {
        if (value >= first && value <= last) values.push_back(value);
    }
    return values;
}

// Compares by the enumeration's order, both ends included. A name the enumeration lacks has
// already failed in Enum.
template <class Enum>
Enum ReadBetween(const Cell& cell, Enum first, Enum last) {
    const Enum value = cell.Enum<Enum>();
    if (value < first || value > last) cell.Fail(fmt::format("must be from {} to {}", NameOf(first), NameOf(last)));
    return value;
}

/// Gold, gems or player experience; or, with a `characterType`, that soldier's experience.
ItemsInGame ReadItem(const Cell& row) {
    ItemsInGame item{.isSoldier = row.Has("characterType"), .amount = row["amount"].Int()};
    if (!item.isSoldier) {
        item.itemType = ReadBetween(row["itemType"], ItemType::Gold, ItemType::ExpPlayer);
        return item;
    }
    item.characterType = row["characterType"].Enum<CharacterType>();
    // The item follows from the soldier's name: a character named X needs an ItemType named
    // ExpSoldier_X. One without it is refused on the next line, before the optional is
    // dereferenced.
    const auto itemType = ParseEnum<ItemType>(fmt::format("ExpSoldier_{}", NameOf(item.characterType)));
    row["characterType"].Require(itemType.has_value(), "must be a soldier");
    // The field cannot change the result, but it must be there and agree with characterType.
    item.itemType = row["itemType"].EnumEqualTo(*itemType);
    return item;
}

RewardDatabase ReadRewardLooks(const TableFile& file) {
    const auto iconAndBackground = [](const Cell& pictures) { return pictures.List(&Cell::Picture, 2, 2); };
    // MapWithFallback insists on the field for value 0 and Map does not, so the maps of rigs and
    // colours may lack any value or even be empty.
    return {.spriteItem = file["spriteItem"].MapWithFallback<ItemType>(&Cell::Picture),
            .spriteLoots = file["spriteLoots"].MapWithFallback<LootType>(iconAndBackground),
            .skeletonDataSoldiers = file["skeletonDataSoldiers"].Map<CharacterType>(&Cell::Rig),
            .spriteEstatesSoldier = file["spriteEstatesSoldier"].MapWithFallback<ClassType>(&Cell::Picture),
            .spriteEstatesEnemy = file["spriteEstatesEnemy"].MapWithFallback<ClassType>(&Cell::Picture),
            .materialEstatesSoldier = file["materialEstatesSoldier"].Map<ClassType>(&Cell::Colour),
            .materialEstatesEnemy = file["materialEstatesEnemy"].Map<ClassType>(&Cell::Colour)};
}

RewardEndGameDatabase ReadStageRewards(const TableFile& file) {
    constexpr int kSize = RewardEndGameDatabase::kGroupSize;
    return {file["lsItems"].List([](const Cell& group) { return group.List(ReadItem, kSize, kSize); }),
            file["lsLoots"].List([](const Cell& group) { return group.List(ReadLootType, kSize, kSize); })};
}

ItemRewardVideo ReadVideoReward(const Cell& row) {
    ItemRewardVideo reward{.typeItem = row["typeItem"].Enum<ItemType>(),
                           .weight = row["weight"].Int(),
                           .isRandomAmount = row["isRandomAmount"].Bool()};
    // Relies on ItemType's order: whatever stands at or before Gem passes, and so does CommonLoot.
    row["typeItem"].Require(reward.typeItem <= ItemType::Gem || reward.typeItem == ItemType::CommonLoot,
                            "must be Gold, Gem or CommonLoot");
    // The flag decides which fields are read, and the others are ignored even if filled in. The
    // minimum bounds the maximum, so 5 to 5 passes and 5 to 4 fails.
    if (reward.isRandomAmount) {
        reward.amount_Min = row["amount_Min"].Int(1);
        reward.amount_Max = row["amount_Max"].Int(reward.amount_Min);
    } else {
        reward.amount = row["amount"].Int(1);
    }
    return reward;
}

SoldierRarity ReadRarity(const Cell& row) {
    return ReadBetween(row["soldierRarity"], SoldierRarity::Common, SoldierRarity::Legend);
}

LootPack ReadLootPack(const Cell& row) {
    const auto chance = [](const Cell& item) {
        return NewSoldierInLoot{ReadRarity(item), item["percent"].Int(0, 100)};
    };
    const auto grant = [](const Cell& item) { return ExpSoldierInLoot{ReadRarity(item), item["amount"].Int(1)}; };
    // timeToOpen is in minutes and its limit is rounded down, so the same time in seconds stays
    // within kLongestTimerSeconds. goldMin is read twice, the second time as the least that
    // goldMax may be. newSoldierInLoots may be empty, expSoldierInLoots may not.
    return {.type = ReadLootType(row["type"]),
            .tittle = row["tittle"].TextKey(),
            .lootName = row["lootName"].Text(),
            .currencyType = row["currencyType"].Enum<CurrencyType>(),
            .cost = row["cost"].Int(),
            .timeToOpen = row["timeToOpen"].Int(1, kLongestTimerSeconds / kSecondsPerMinute),
            .gemToSkip = row["gemToSkip"].Int(),
            .goldMin = row["goldMin"].Int(),
            .goldMax = row["goldMax"].Int(row["goldMin"].Int()),
            .icon = row["icon"].Picture(),
            .sprIconClose = row["sprIconClose"].Picture(),
            .newSoldierInLoots = row["newSoldierInLoots"].List(chance, 0),
            .expSoldierInLoots = row["expSoldierInLoots"].List(grant)};
}

std::vector<GemToOpenNow> ReadSkipPrices(const Cell& list, const std::vector<LootPack>& packs) {
    int covered = 0;
    auto prices = list.List([&](const Cell& row) {
        // covered holds the time of the row before, so times must rise: after 600 the next is at
        // least 601.
        covered = row["secondTime"].Int(covered + 1);
        return GemToOpenNow{row["gem"].Int(), covered};
    });
    // covered is now the last and longest time. At 1800 it is enough for a pack of 30 minutes (30
    // * 60), but one of 31 needs 1860 and fails.
    for (const auto& pack : packs) {
        list.Items().back()["secondTime"].Require(covered >= pack.timeToOpen * kSecondsPerMinute,
                                                  "must cover the longest transport");
    }
    return prices;
}

void ReadLoot(TableSet& tables) {
    const TableFile file = tables.Open("loot");
    const auto& packs = tables.Add<LootShopDatabase>().packItems = file["packItems"].List(ReadLootPack);
    RequireOneEach(file["packItems"], packs, &LootPack::type, ValuesBetween(LootType::Common, LootType::Myth));
    // Get finds the table that already holds the sprites, so the prices join them.
    tables.Get<DailyRewardVisualConfig>().gemToOpenNow = ReadSkipPrices(file["gemToOpenNow"], packs);
}

DailyLoginReward ReadLoginDay(const Cell& row, int day) {
    const auto reward = [](const Cell& item) {
        return DailyLoginRewardData{item["amount"].Int(1), item["type"].Enum<AllReward>()};
    };
    // IdDaily counts from 0, and starts again in the second list.
    return {row["dataList"].List(reward), row["IdDaily"].IntEqualTo(day)};
}

void ReadLogin(TableSet& tables) {
    constexpr int kDays = LoginDatabase::kCycleDays;
    const TableFile file = tables.Open("login-rewards");
    tables.Add<LoginDatabase>() = {file["first7Days"].List(ReadLoginDay, kDays, kDays),
                                   file["daily"].List(ReadLoginDay, kDays, kDays)};

    auto& sprites = tables.Add<DailyRewardVisualConfig>().dataList;
    sprites = file["sprites"].List([](const Cell& row) {
        return DailyRewardVisualData{row["type"].Enum<AllReward>(), row["sprite"].Picture()};
    });
    RequireOneEach(file["sprites"], sprites, &DailyRewardVisualData::type, EnumValues<AllReward>());
}

Pack ReadPack(const Cell& row) {
    const auto currency = [](const Cell& item) {
        return ItemsInGame{.itemType = ReadBetween(item["itemType"], ItemType::Gold, ItemType::Gem),
                           .amount = item["amount"].Int(1)};
    };
    Pack pack;
    pack.type = row["type"].Enum<IapType>();
    pack.tittle = row["tittle"].TextKey();
    pack.icon = row["icon"].Picture();
    pack.defaultCurrency = row["defaultCurrency"].Picture();
    // The starter pack's popup hands out two items in turn.
    pack.itemsResult = row["itemsResult"].List(currency, pack.type == IapType::STARTER_PACK ? 2 : 1);
    // There is a first item because List has refused an empty list. With several items, the later
    // ones do not show in defaultAmount.
    pack.defaultAmount = pack.itemsResult.front().amount;
    return pack;
}

void ReadShop(TableSet& tables) {
    const TableFile file = tables.Open("shop");
    std::set<std::string> products;
    auto& storePacks = tables.Add<IAPDatabase>().packItems;
    storePacks = file["storePacks"].List([&](const Cell& row) {
        // insert reports false for a shortID already in the set, so the complaint falls on the
        // second pack that uses it, not the first.
        row["shortID"].Require(products.insert(row["shortID"].Text()).second, "is that of an earlier pack");
        return IAPPack{ReadPack(row), row["productType"].Enum<ProductType>(), row["shortID"].Text(),
                       row["defaultPrice"].Text()};
    });
    RequireOneEach(file["storePacks"], storePacks, &Pack::type, ValuesBetween(IapType::GEM_1, IapType::GEM_OF_MINE_1));

    auto& goldPacks = tables.Add<GoldShopDatabase>().packItems;
    goldPacks = file["goldPacks"].List([](const Cell& row) { return GoldPack{ReadPack(row), row["cost"].Int(1)}; });
    RequireOneEach(file["goldPacks"], goldPacks, &Pack::type, ValuesBetween(IapType::GOLD_1, IapType::GOLD_6));
}

}  // namespace

// Outside the unnamed namespace because the player levels read their rewards with it too.
LootType ReadLootType(const Cell& cell) {
    return ReadBetween(cell, LootType::Common, LootType::Myth);
}

void ReadRewardTables(TableSet& tables) {
    tables.Add<RewardDatabase>() = ReadRewardLooks(tables.Open("reward-looks"));
    tables.Add<RewardEndGameDatabase>() = ReadStageRewards(tables.Open("stage-rewards"));

    const TableFile videos = tables.Open("video-rewards");
    const auto& rewards = tables.Add<VideoRewardDatabase>().lsItems = videos.Rows(ReadVideoReward);
    // A weight counts as true unless it is 0, and Int has already refused negative ones: weights
    // 0, 0 and 3 pass, 0 and 0 do not.
    videos.root().Require(std::ranges::any_of(rewards, &ItemRewardVideo::weight), "needs a row with some weight");

    ReadLogin(tables);
    ReadLoot(tables);
    ReadShop(tables);
}

}  // namespace game
