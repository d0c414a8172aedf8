/*
 * Fills the tables of currencies, player levels, tutorial pages and languages, one file for each.
 * ReadPlayerTables stores what the row readers return, and a row that fails a check throws before
 * its table is filled. None of the four is looked up by the others here.
 */
#include "data/loading/table_set.h"
#include "data/tables/player_tables.h"

namespace game {

namespace {

constexpr CurrencyType kCurrencies[] = {CurrencyType::Gem, CurrencyType::Gold};

CurrencyConfigData ReadCurrency(const Cell& row) {
    return {row["key"].Text(), row["id"].Int(), row["type"].Enum<CurrencyType>(), row["icon"].Picture()};
}

PlayerLevelData ReadPlayerLevel(const Cell& row, int position) {
    // Levels count from 1 and positions from 0, so the first row must say 1. The number is checked
    // but not stored.
    row["level"].IntEqualTo(position + 1);
    return {row["expNeed"].Int(1), row["bonusHpSoldier"].Int(), ReadLootType(row["lootReward"])};
}

PopupTutorialData ReadTutorialPage(const Cell& row) {
    return {row["sprite"].Picture(), row["text"].TextKey()};
}

}  // namespace

void ReadPlayerTables(TableSet& tables) {
    const TableFile file = tables.Open("currencies");
    const auto& currencies = tables.Add<CurrencyConfig>().dataArray = file.Rows(ReadCurrency);
    RequireOneEach(file.root(), currencies, &CurrencyConfigData::type, kCurrencies);

    tables.Add<PlayerLevelDatabase>().PlayerLevelDatas =
        tables.Open("player-levels").Rows(ReadPlayerLevel, kMaxPlayerLevel);
    tables.Add<PopupTutorialConfig>().dataList = tables.Open("tutorial-pages").Rows(ReadTutorialPage);

    const TableFile languages = tables.Open("languages");
    // Both lists come from the same rows, so entry n of one belongs to entry n of the other.
    tables.Add<LanguageSpriteDictionary>() = {
        languages.Rows([](const Cell& row) { return row["language"].Language(); }),
        languages.Rows([](const Cell& row) { return row["flag"].Picture(); })};
}

}  // namespace game
