/*
 * Checks that broken table files are refused with a precise message, and that lookups, loot rolls
 * and rewards built on the tables give the right results. TableChecks runs on assets it can edit,
 * breaking one file at a time and loading the tables anew. The Tables tests start with data
 * already loaded and work either on the real tables or on small ones built in place, so that
 * expected numbers can be worked out by hand. Some change the soldier and currency modules, whose
 * state decides what a roll may give.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "app/messages.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_solider.h"
#include "data/rewards/login_rewards.h"
#include "data/rewards/loot_pack.h"
#include "data/rewards/reward_tables.h"
#include "data/rewards/shop_packs.h"
#include "data/tables/battle_tables.h"
#include "data/tables/building_tables.h"
#include "engine/storage/files.h"
#include "support/data_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Constant::ItemType;
using Constant::LootType;
using Constant::SoldierRarity;
using testing::ElementsAre;
using enum CharacterType;

using TableChecks = test::EngineTest;

TEST_F(TableChecks, ABrokenTableIsRefusedWithItsFileRowAndField) {
    const test::EditableAssets assets;
    host.assetsDir = assets.path();

    // The first `from` in the file becomes `to`; of two fields with one name, the later counts.
    const struct {
        std::string file, from, to, error;
    } cases[] = {
        {"turns", "}", R"(, "lineup": [4, 32]})", ", row 0, field lineup, entry 1: must be from 0 to 31"},
        {"turns", "}", R"(, "numberenemy": 99})", ", row 0, field lineup: holds fewer enemies"},
        {"turns", "}", R"(, "lineup": [31, 31], "timelist": [1]})", ", row 0, field timelist: has 1 entries"},
        {"turns", "}", R"(, "enemyid": "Dragon"})", ", row 0, field enemyid: there is no enemy"},
        {"waves", R"("id": 1,)", R"("id": 7,)", ", row 1, field id: must be 1"},
        {"stages", "}", R"(, "wavelist": [0, 99999]})", ", row 0, field wavelist, entry 1: must be from 0 to"},
        {"stages", "}", R"(, "wavelist": [0]})", ", row 0, field wavelist: has 1 entries and needs at least 2"},
        {"sounds", R"(["click"])", R"(["clack"])",
         ", field items, row 0, field soundItems, entry 0, field clips, entry 0: audio/clack.ogg is missing"},
        {"maps", "maps/map-2", "maps/moon", ", row 1, field sprite: there is no picture"},
        {"maps", "}", R"(, "stageidlist": [0, 1]})", ", row 0, field stageidlist: has 2 entries and needs at least 3"},
        {"maps", "lb_map_", "lb_nap_", ", row 0, field name: there is no text"},
        {"soldiers", R"("hp")", R"("hq")", ", row 0: field hp is missing"},
        {"soldiers", "}", R"(, "cost": "ten"})", ", row 0, field cost: must be a whole number"},
        {"soldiers", "}", R"(, "cost": 21})", ", row 0, field cost: must be from 1 to 20"},
        {"buildings/main-house", R"("goldRequired")", R"("maxStaminaStorage": 59, "goldRequired")",
         ", field levels, row 0, field maxStaminaStorage: must be from 60"},
        {"enemies", R"("id": "Archer")", R"("id": "Fighter")", ", row 1, field id: is that of an earlier enemy"},
        {"soldiers", "Mighty", "Mighti", ", row 0, field characterclass: \"Mighti\" is not a known kind"},
        {"soldiers", "]", "", ", line "},
        {"buildings/goddes", "Spirit_tower", "Silence", ", field buildingInfo, field Sound: there is no sound"},
        {"buildings/hp-house", R"("Condition": 11)", R"("Condition": 1)", ", field levels, row 10, field Condition:"},
        {"starting-base", "GemHouse", "GoldHouse", ": needs one row for GoldHouse and has 2"},
        {"stage-rewards", "ExpSoldier_", "ExpSoldier_X", ", field lsItems, row 0, entry 3, field itemType:"},
        {"loot", "]}", R"(], "timeToOpen": 1440})",
         ", field packItems, row 0, field timeToOpen: must be from 1 to 1439"}};
    // The original text is written back after each case, so one load meets one error. The restart
    // comes after the edit, so that the broken file is the one read.
    for (const auto& [file, from, to, error] : cases) {
        const std::string name = "tables/" + file + ".json", path = assets.path() + "/" + name;
        const std::string whole = ReadFile(path).value();
        // If the text to replace is not in the file, find returns npos and replace throws, so a
        // case that no longer fits its table cannot pass unnoticed.
        WriteFileAtomically(path, std::string(whole).replace(whole.find(from), from.size(), to));
        Restart();
        EXPECT_THAT(LoadTables, testing::ThrowsMessage<TableError>(testing::StartsWith(name + error)));
        WriteFileAtomically(path, whole);
    }
    // With the files restored the same tables load, which shows that the errors came from the
    // edits.
    EXPECT_NO_THROW(LoadTables());
}

using Tables = test::DataTest;

TEST_F(Tables, EachBuildingLevelShowsTheIncreaseThatTheNextOneBrings) {
    for (const auto type : EnumValues<Constant::BuildingType>()) {
        const BuildingTable& table = BuildingTableOf(type);
        EXPECT_EQ(table.buildingType, type);
        // A level below the first row is answered with row 0 instead of reading outside the table.
        EXPECT_EQ(table.Row(-1).Level, 0);
        // Stops one short of the top level, because the comparison needs the figures of the level
        // after.
        for (int level = 1; level < table.MaxLevel(); ++level) {
            const auto figures = table.Figures(level);
            EXPECT_EQ(figures.value + figures.increase, table.Figures(level + 1).value) << NameOf(type) << level;
        }
    }
}

TEST_F(Tables, LookupsFindTheirRowOrNothing) {
    // Blanks and line ends around the name are ignored, but case is not: "wizard" finds nothing
    // and gives null.
    EXPECT_EQ(DataManager::Instance().GetEnemyData(" Wizard\n")->index, Wizard);
    EXPECT_EQ(DataManager::Instance().GetEnemyData("wizard"), nullptr);
    EXPECT_EQ(Table<IAPDatabase>().GetItemPack("com.quorvel.tarnvoss.starterpack")->type,
              Constant::IapType::STARTER_PACK);
    EXPECT_EQ(Table<IAPDatabase>().GetItemPack(Constant::IapType::GOLD_1), nullptr);
    EXPECT_EQ(Table<RewardDatabase>().GetSpriteItem(ItemType::ExpSoldier_Druid), "icons/gold");

    // Each pair is a price in gems and the longest wait it covers, limit included. So 600 seconds
    // cost 5, 601 fall to the next pair and cost 10, and 4000 lie beyond the last pair and give 0.
    const DailyRewardVisualConfig prices{{}, {{5, 600}, {10, 3600}}};
    for (const auto& [seconds, gems] : {std::pair{600, 5}, {601, 10}, {4000, 0}})
        EXPECT_EQ(prices.GetGemOpenNow(seconds), gems);
}

TEST_F(Tables, AStagesRewardsComeFromItsGroup) {
    RewardEndGameDatabase rewards;
    for (int group = 0; group < 3; ++group) {
        auto& items = rewards.lsItems.emplace_back();
        // Every amount tells its own place: 19 can only be entry 9 of group 1.
        for (int entry = 0; entry < 10; ++entry) items.push_back({.amount = group * 10 + entry});
        rewards.lsLoots.emplace_back(10, LootType::Common);
    }
    rewards.lsLoots[2][2] = LootType::Epic;
    rewards.lsLoots[2][4] = LootType::Myth;
    // Stage 7 takes entry 7 of group 0. Stage 13 takes the last entry of group 1, and stage 47
    // that of group 2, the last group there is.
    EXPECT_EQ(rewards.GetRewardEndGame(7).amount, 7);
    EXPECT_EQ(rewards.GetRewardEndGame(13).amount, 19);
    EXPECT_EQ(rewards.GetRewardEndGame(47).amount, 29);
    // For loot the entry follows the stage's tens: 23 reads entry 2, and 47 reads entry 4, both in
    // group 2.
    EXPECT_EQ(rewards.GetLootEndGame(23), LootType::Epic);
    EXPECT_EQ(rewards.GetLootEndGame(47), LootType::Myth);
}

TEST_F(Tables, ARollGivesGoldThenLockedKindsThenExperienceForDifferentUnlockedKinds) {
    // Unlocks Archer, which leaves Fighter and Archer as the unlocked Common kinds and Wizard as
    // the locked one. The expected items below depend on this.
    Data<DataSolider>().AddExp(Archer, 0);
    LootPack pack;
    pack.goldMin = 10;
    pack.goldMax = 13;
    pack.newSoldierInLoots = {{SoldierRarity::Common, 99}, {SoldierRarity::Common, 100}};
    // No Rare kind is unlocked, so the first entry gives nothing. The next two go to the two
    // unlocked Common kinds, and the last finds no kind left that has not gained.
    pack.expSoldierInLoots = {
        {SoldierRarity::Rare, 9}, {SoldierRarity::Common, 5}, {SoldierRarity::Common, 3}, {SoldierRarity::Common, 1}};

    std::set<int> gold;
    std::set<CharacterType> firstToGain;
    // Repeated so that each amount of gold and both orders of kinds turn up. goldMax itself is
    // never drawn: 10 to 13 gives 10, 11 or 12.
    for (int roll = 0; roll < 100; ++roll) {
        const auto items = pack.GetItemsResult();
        ASSERT_EQ(items.size(), 4u);
        gold.insert(items[0].amount);
        // Two entries ask for a new kind but only Wizard is locked, so a single item comes of
        // them. It keeps Gold as its item type with amount 0; the flag and the kind carry the
        // meaning.
        EXPECT_EQ(items[1], (ItemsInGame{true, ItemType::Gold, Wizard, 0}));
        EXPECT_NE(items[2].characterType, items[3].characterType);
        EXPECT_EQ(items[3].amount, 3);
        firstToGain.insert(items[2].characterType);
    }
    EXPECT_THAT(gold, ElementsAre(10, 11, 12));
    EXPECT_THAT(firstToGain, ElementsAre(Fighter, Archer));
}

TEST_F(Tables, TheTutorialsPackUnlocksTheArcherAndPaysForTheFirstUpgrade) {
    LootPack pack;
    pack.isTutorialLoot = true;
    // Claiming changes the modules at once, so the checks below read the soldiers and the purse
    // directly.
    for (const auto& item : pack.GetItemsResult()) item.Claim();
    auto& soldiers = Data<DataSolider>();
    EXPECT_TRUE(soldiers.IsUnLock(Archer));
    EXPECT_TRUE(soldiers.IsCanUpgrade(Fighter));
    EXPECT_TRUE(Data<DataCurrency>().HasCurrency(CurrencyType::Gold, soldiers.GetCostUpGrade(Fighter)));
}

TEST_F(Tables, PlayerExperienceIsHandedToTheExperienceBar) {
    int heard = 0;
    GameUtils::AddHandler<HomeMessages::PlayerLevelMessage>(scene(),
                                                            [&](const auto& message) { heard += message.exp; });
    // Claiming player experience sends a message with the amount. The loot claimed next must not
    // send one, so the sum stays 25.
    RewardDatabase::Claim(ItemType::ExpPlayer, 25);
    RewardDatabase::Claim(ItemType::CommonLoot, 1);
    EXPECT_EQ(heard, 25);
}

TEST_F(Tables, AVideoRewardIsDrawnByWeight) {
    VideoRewardDatabase videos{{{.weight = 0}, {.weight = 0}, {.weight = 0}}};
    // With no weight at all there is nothing to draw, and the answer is null.
    EXPECT_EQ(videos.GetItemRewardVideo(), nullptr);
    videos.lsItems[1].weight = 3;
    videos.lsItems[2].weight = 1;
    int draws[3] = {};
    // The result points into lsItems, so subtracting the start of the list gives the index of the
    // drawn item.
    for (int draw = 0; draw < 4000; ++draw) ++draws[videos.GetItemRewardVideo() - videos.lsItems.data()];
    EXPECT_EQ(draws[0], 0);
    // Weights 3 and 1 give the second item three draws in four, 3000 of 4000. The margin of 100 is
    // more than three standard deviations, each being about 27.
    EXPECT_NEAR(draws[1], 3000, 100);
}

}  // namespace
}  // namespace game
