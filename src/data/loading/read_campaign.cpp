/*
 * Reads turns, waves, stages and maps in that order, because waves, stages and maps each list
 * positions in the table before, and a position is checked against rows already stored. Enemies
 * are named by id instead, so EnemyConfig must be in the TableSet before ReadCampaignTables runs.
 * An id has to equal its row's position, which is what lets a position serve as a reference. A
 * failed check throws, so the tables after it are not read.
 */
#include <bit>

#include "data/loading/table_set.h"
#include "data/tables/battle_tables.h"

namespace game {

namespace {

constexpr int kAllColumns = 0b11111;
constexpr int kMaxMergeLevel = 50;
/// A tile is claimed between waves, and nineteen can be.
constexpr int kMostWaves = 20;
/// The tutorial's battles go on past their first wave.
constexpr int kTutorialStages = 2, kTutorialWaves = 2;
constexpr float kSmallestRatio = 0.01f;

/// A list of positions in another table.
template <class Rows>
std::vector<int> ReadPositions(const Cell& list, const Rows& rows, int least = 1, int most = Cell::kLargest) {
    // With 12 rows the positions accepted are 0 to 11, and the same one may be listed twice.
    return list.List([&](const Cell& item) { return item.Int(0, CountOf(rows) - 1); }, least, most);
}

std::string ReadEnemyId(const Cell& cell, const EnemyConfig& enemies) {
    std::string id = cell.Text();
    if (!FindRow(enemies.dataArray, &EnemyConfigData::id, id)) cell.Fail(fmt::format("there is no enemy \"{}\"", id));
    return id;
}

TurnConfigData ReadTurn(const Cell& row, int position, const EnemyConfig& enemies) {
    TurnConfigData turn;
    turn.id = row["id"].IntEqualTo(position);
    turn.enemyid = ReadEnemyId(row["enemyid"], enemies);
    turn.numberenemy = row["numberenemy"].Int(1);
    turn.mergelevel = row["mergelevel"].Int(1, kMaxMergeLevel);
    turn.lineup = row["lineup"].List([](const Cell& mask) { return mask.Int(0, kAllColumns); });
    // At least one delay is needed for each mask in lineup: with three masks, two delays are
    // refused and four pass.
    turn.timelist = row["timelist"].List([](const Cell& delay) { return delay.Float(); }, CountOf(turn.lineup));

    int sent = 0;
    // Each set bit is one enemy, so masks 0b00101 and 0b00010 send three, enough for a numberenemy
    // of 3 but not of 4.
    for (const int mask : turn.lineup) sent += std::popcount(static_cast<unsigned>(mask));
    row["lineup"].Require(sent >= turn.numberenemy,
                          "holds fewer enemies than numberenemy, so its wave would never end");
    return turn;
}

}  // namespace

void ReadCampaignTables(TableSet& tables) {
    const auto& enemies = tables.Get<EnemyConfig>();

    auto& turns = tables.Add<TurnConfig>().dataArray;
    turns = tables.Open("turns").Rows([&](const Cell& row, int id) { return ReadTurn(row, id, enemies); });

    auto& waves = tables.Add<WaveConfig>().dataArray;
    waves = tables.Open("waves").Rows([&](const Cell& row, int id) {
        return WaveConfigData{row["id"].IntEqualTo(id), ReadPositions(row["turnlist"], turns)};
    });

    auto& stages = tables.Add<StageConfig>().dataArray;
    stages = tables.Open("stages").Rows([&](const Cell& row, int id) {
        const int fewestWaves = id < kTutorialStages ? kTutorialWaves : 1;
        return StageConfigData{.id = row["id"].IntEqualTo(id),
                               .wavelist = ReadPositions(row["wavelist"], waves, fewestWaves, kMostWaves),
                               .damageratio = row["damageratio"].Float(kSmallestRatio),
                               .hpratio = row["hpratio"].Float(kSmallestRatio)};
    });

    const TableFile maps = tables.Open("maps");
    // With four maps lastMap is 3: maps 0 to 2 need kWinsToNextMap stages, while map 3 needs just
    // one, as no map follows it.
    const int lastMap = CountOf(maps.root().Items()) - 1;
    tables.Add<MapConfig>().dataArray = maps.Rows([&](const Cell& row, int id) {
        return MapConfigData{
            .id = row["id"].IntEqualTo(id),
            .name = row["name"].TextKey(),
            .description = row["description"].TextKey(),
            .stageidlist = ReadPositions(row["stageidlist"], stages, id < lastMap ? kWinsToNextMap : 1),
            .enemyidlist = row["enemyidlist"].List([&](const Cell& enemy) { return ReadEnemyId(enemy, enemies); })};
    });
    // A second pass over the same rows keeps the pictures in step with dataArray, index for index.
    tables.Add<MapVisualDataConfig>().dataList =
        maps.Rows([](const Cell& row) { return MapVisualData{row["sprite"].Picture()}; });
}

}  // namespace game
