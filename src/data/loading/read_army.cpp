/*
 * Reads the tables of soldiers, enemies, exarchs, soldier levels, shop cards and looks into the
 * TableSet, checking each row as it is read. ReadArmyTables first derives the expected kinds from
 * CharacterType, then hands each file to a row reader. Soldiers, enemies, exarchs and levels are
 * tied to their position in the file, while looks, classes and rarities are matched by type
 * afterwards, one row for each.
 */
#include "data/loading/table_set.h"
#include "data/rewards/loot_pack.h"
#include "data/tables/battle_tables.h"
#include "data/tables/soldier_tables.h"

namespace game {

namespace {

constexpr int kLevelBrackets = 3, kSkillsPerSoldier = 3;
constexpr int kLongestRange = 9;
/// The first battle's tutorial has the player buy three Fighters before any food comes in.
constexpr int kDearestFighter = kStartingFood / 3;
// Follows the last enumerator of Rarity, so a rarity added after Legend must be entered here too.
constexpr int kHighestRarity = static_cast<int>(Rarity::Legend);
constexpr ClassType kClasses[] = {ClassType::Mighty, ClassType::Celerity, ClassType::Sorcery, ClassType::Support};

/// Each kind lies at the position of its value, counted from `first`.
CharacterType KindAt(const Cell& row, int position, CharacterType first = CharacterType::Fighter) {
    // Position 3 of the soldiers or enemies must be Priest (0 + 3); position 0 of the exarchs must
    // be Leroy (100 + 0). Moving a row therefore means changing the enum as well.
    return row["index"].EnumEqualTo(static_cast<CharacterType>(static_cast<int>(first) + position));
}

ClassType ClassOf(const Cell& row) {
    const auto type = row["characterclass"].Enum<ClassType>();
    // None is a value of the enum too, so reading the column as a ClassType does not rule it out.
    row["characterclass"].Require(type != ClassType::None, "must be a class");
    return type;
}

// The kind is settled first because two other columns depend on it: the id must name the same
// kind, and a Fighter's cost has its own upper limit. That limit is a whole division, so a
// starting food of 100 would allow 33, and three Fighters would cost 99.
SoliderConfigData ReadSoldier(const Cell& row, int position) {
    const CharacterType kind = KindAt(row, position);
    return {.index = kind,
            .id = std::string(NameOf(row["id"].EnumEqualTo(kind))),
            .name = row["name"].Text(),
            .characterclass = ClassOf(row),
            .hp = row["hp"].Float(1),
            .damage = row["damage"].Float(),
            .cost = row["cost"].Int(1, kind == CharacterType::Fighter ? kDearestFighter : Cell::kLargest),
            .range = row["range"].Int(1, kLongestRange),
            .cooldown = row["cooldown"].Int(1),
            .hpincrease = row["hpincrease"].Float(),
            .damageincrease = row["damageincrease"].Float(),
            .description = row["description"].TextKey(),
            .rariry = row["rariry"].Int(1, kHighestRarity)};
}

EnemyConfigData ReadEnemy(const Cell& row, int position) {
    return {.index = KindAt(row, position),
            .id = row["id"].Text(),
            .name = row["name"].Text(),
            .characterclass = ClassOf(row),
            .hp = row["hp"].Float(1),
            .damage = row["damage"].Float(),
            .range = row["range"].Int(1, kLongestRange),
            .cooldown = row["cooldown"].Int(1)};
}

ExarchConfigData ReadExarch(const Cell& row, int position) {
    return {.index = KindAt(row, position, CharacterType::Leroy),
            .id = row["id"].Text(),
            .name = row["name"].Text(),
            .hp = row["hp"].Float(1),
            .damage = row["damage"].Float(),
            .rarity = row["rarity"].Int(1, kHighestRarity),
            .description = row["description"].TextKey()};
}

ExpConfigData ReadSoldierLevel(const Cell& row, int level) {
    // The home tutorial has the player buy the first upgrade with what its pack gives.
    const bool first = level == 1;
    // Levels count from 0, so the row with the tutorial's limits is the second one. Its experience
    // and its gold must both be covered by the pack, or the player could not finish that step.
    return {.level = row["level"].IntEqualTo(level),
            .expneeded = row["expneeded"].Int(1, first ? LootPack::kTutorialExp : Cell::kLargest),
            .cost = row["cost"].Int(0, first ? LootPack::kTutorialGold : Cell::kLargest),
            .expplayerreceived = row["expplayerreceived"].Int(),
            .atk = row["atk"].Int(),
            .hp = row["hp"].Int()};
}

CharacterVisualData ReadVisual(const Cell& row) {
    CharacterVisualData visual;
    visual.type = row["type"].Enum<CharacterType>();
    const bool soldier = IsSoldier(visual.type);
    // A soldier has exactly three skills, an exarch one to three. The number of icons found here
    // then sets the length of the lists of locked icons and names, so that one index fits all
    // three.
    visual.skillIconList =
        row["skillIconList"].List(&Cell::Picture, soldier ? kSkillsPerSoldier : 1, kSkillsPerSoldier);
    const int skills = CountOf(visual.skillIconList);
    // Without a column of its own, a locked skill shows its ordinary icon.
    visual.lockSkillIconList = row.Has("lockSkillIconList")
                                   ? row["lockSkillIconList"].List(&Cell::Picture, skills, skills)
                                   : visual.skillIconList;
    visual.skillNameList = row["skillNameList"].List(&Cell::TextKey, skills, skills);
    visual.skeletonData = row["skeletonData"].Rig();
    visual.avt = row["avt"].List(&Cell::Picture, kLevelBrackets, kLevelBrackets);
    // Enemies share the soldiers' kinds, so only those need a picture for the other side; for an
    // exarch the field keeps its default.
    if (soldier) visual.enemyAvt = row["enemyAvt"].Picture();
    visual.cardIcon = row["cardIcon"].Picture();
    visual.attackIcon = row["attackIcon"].Picture();
    return visual;
}

CharacterClassData ReadClass(const Cell& row) {
    return {row["type"].Enum<ClassType>(), row["imgIcon"].Picture(), row["normalAttackIcon"].Picture()};
}

RarityData ReadRarity(const Cell& row) {
    return {row["rarity"].Enum<Rarity>(), row["spritePanel"].Picture()};
}

MaxBPData ReadShopCard(const Cell& row, int position) {
    // Cards start at level 1, unlike the soldier levels: position 0 holds level 1.
    return {row["level"].IntEqualTo(position + 1), row["maxBP"].Int(1)};
}

}  // namespace

void ReadArmyTables(TableSet& tables) {
    std::vector<CharacterType> kinds;
    int soldiers = 0;
    // None stands for no unit and gets no looks. As the enum is now, this gives eleven kinds, ten
    // of them soldiers; the exarch Leroy is the eleventh.
    for (const auto kind : EnumValues<CharacterType>()) {
        if (kind != CharacterType::None) kinds.push_back(kind);
        if (IsSoldier(kind)) ++soldiers;
    }

    // The exact row count together with the check of each position means that every soldier kind
    // has its row, at the index of its value.
    tables.Add<SoliderConfig>().dataArray = tables.Open("soldiers").Rows(ReadSoldier, soldiers, soldiers);
    std::set<std::string> enemyIds;
    const auto readEnemy = [&](const Cell& row, int position) {
        // GetEnemyData looks enemies up by id, so two rows with one id would be ambiguous. The
        // insertion reports false for an id already in the set, which fails the row.
        row["id"].Require(enemyIds.insert(row["id"].Text()).second, "is that of an earlier enemy");
        return ReadEnemy(row, position);
    };
    tables.Add<EnemyConfig>().dataArray = tables.Open("enemies").Rows(readEnemy, soldiers, soldiers);
    tables.Add<ExarchConfig>().dataArray = tables.Open("exarchs").Rows(ReadExarch);
    // One row more than the highest level, because level 0 has a row as well; the shop cards below
    // start at 1 and need no extra one.
    tables.Add<ExpConfig>().dataArray = tables.Open("soldier-levels").Rows(ReadSoldierLevel, kMaxSoldierLevel + 1);
    tables.Add<MaxBPConfig>().dataList = tables.Open("daily-shop").Rows(ReadShopCard, kMaxSoldierLevel);

    const TableFile looks = tables.Open("character-looks");
    const auto& visuals = tables.Add<CharacterVisualDataConfig>().dataList = looks["kinds"].List(ReadVisual);
    // These rows may stand in any order, so nothing but this check would notice a kind that is
    // absent or listed twice.
    RequireOneEach(looks["kinds"], visuals, &CharacterVisualData::type, kinds);
    const auto& classes = tables.Add<CharacterClassDataConfig>().dataList = looks["classes"].List(ReadClass);
    RequireOneEach(looks["classes"], classes, &CharacterClassData::type, kClasses);
    const auto& rarities = tables.Add<RarityConfig>().dataList = looks["rarities"].List(ReadRarity);
    RequireOneEach(looks["rarities"], rarities, &RarityData::rarity, EnumValues<Rarity>());
}

}  // namespace game
