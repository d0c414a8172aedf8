/*
 * Puts twelve level tables with different columns behind one interface. BuildingTableOf picks the
 * table for a kind, and that table's Figures takes the row for a level and copies its columns into
 * a common order: currency, price, value, increase. Row clamps the level to the table, so a level
 * too high gives the last row, but an empty table throws.
 */
#include "data/tables/building_tables.h"

#include <stdexcept>

namespace game {

namespace {

// Serves the three tables whose rows are ClassBonusLevel. The fields are filled by position and
// the last three are all int, so a swapped pair would still compile.
BuildingFigures FiguresOf(const ClassBonusLevel& row) {
    return {CurrencyType::Gold, row.goldRequired, row.blockStatsBonus, row.blockStatsBonusPlus};
}

}  // namespace

const BuildingTable& BuildingTableOf(Constant::BuildingType type) {
    using Constant::BuildingType;
    switch (type) {
        case BuildingType::MainHouse: return Table<MainHouseDatabase>();
        case BuildingType::GoldHouse: return Table<GoldMineDatabase>();
        case BuildingType::GemHouse: return Table<GemMIneData>();
        case BuildingType::SupplyHouse: return Table<MineSpeedUpData>();
        case BuildingType::SpHouse: return Table<SupportData>();
        case BuildingType::WizaedHouse: return Table<SorceryData>();
        case BuildingType::HpHouse: return Table<PostHealthReliefData>();
        case BuildingType::ArcherHouse: return Table<CelerityData>();
        case BuildingType::BrarackHouse: return Table<MightyData>();
        case BuildingType::StableHouse: return Table<StableCoachmanData>();
        case BuildingType::FoodHouse: return Table<StaminaSupplyData>();
        case BuildingType::Goddes: return Table<SpiritTowerData>();
    }
    // Reached by a value that names no kind, such as the -1 that an unknown name in a save is read
    // as.
    throw std::out_of_range("no such kind of building");
}

BuildingFigures MainHouseDatabase::Figures(int level) const {
    const auto& row = Row(level);
    // The row has no column for the increase, so it is taken from the next row: storage of 100 and
    // then 120 gives 20. On the last row the clamp returns the same row and the increase is 0,
    // which is why MaxLevel stops one row earlier.
    return {CurrencyType::Gold, row.goldRequired, row.maxStaminaStorage,
            Row(level + 1).maxStaminaStorage - row.maxStaminaStorage};
}

// Value and increase describe storage only; the hourly production has to be read from the row
// itself.
BuildingFigures GoldMineDatabase::Figures(int level) const {
    const auto& row = Row(level);
    return {CurrencyType::Gem, row.gemRequired, row.storageCapacity, row.storageCapacityPlus};
}

BuildingFigures GemMIneData::Figures(int level) const {
    const auto& row = Row(level);
    return {CurrencyType::None, row.watchAdsRequired, row.storageCapacity, row.storageCapacityPlus};
}

BuildingFigures MineSpeedUpData::Figures(int level) const {
    const auto& row = Row(level);
    return {CurrencyType::Gem, row.gemRequired, row.minespeed, row.minespeedPlus};
}

BuildingFigures SupportData::Figures(int level) const {
    return FiguresOf(Row(level));
}

BuildingFigures SorceryData::Figures(int level) const {
    return FiguresOf(Row(level));
}

BuildingFigures PostHealthReliefData::Figures(int level) const {
    const auto& row = Row(level);
    // The column ending in Plus comes first here, unlike in the other tables, because it holds the
    // level's value.
    return {CurrencyType::Gold, row.goldRequired, row.healthRecoveryPlus, row.healthRecovery};
}

BuildingFigures CelerityData::Figures(int level) const {
    return FiguresOf(Row(level));
}

BuildingFigures MightyData::Figures(int level) const {
    const auto& row = Row(level);
    return {CurrencyType::Gold, row.goldRequired, row.blockStats, row.blockStatsBonus};
}

BuildingFigures StableCoachmanData::Figures(int level) const {
    const auto& row = Row(level);
    return {CurrencyType::Gem, row.gemRequired, row.Coachmen, row.coachmenPlus};
}

BuildingFigures StaminaSupplyData::Figures(int level) const {
    const auto& row = Row(level);
    return {CurrencyType::Gold, row.goldrequired, row.staminaBonus, row.staminaBonusPlus};
}

BuildingFigures SpiritTowerData::Figures(int level) const {
    const auto& row = Row(level);
    // The row has no gold column, so the price is a fixed 0. Its watchedAdsTimesRequired is not
    // passed on, and callers who need it must read the row.
    return {CurrencyType::Gold, 0, row.Blesssing, row.BlesssingPlus};
}

void MightyData::ABCD() {
    constexpr int kPercentPerLevel = 5;
    // Works from the row's position, not its Level column: position 0 gets 0 percent and position
    // 3 gets 15. Each row's value plus its increase equals the next row's value. Both columns are
    // overwritten.
    for (int level = 0; level < CountOf(builingDatas); ++level) {
        builingDatas[level].blockStatsBonus = kPercentPerLevel;
        builingDatas[level].blockStats = kPercentPerLevel * level;
    }
}

}  // namespace game
