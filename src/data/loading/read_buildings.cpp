/*
 * Reads the level table of each building and then the base a new player starts with. For each
 * level, LevelTableReader fills the columns all buildings share, and the ReadColumns overload for
 * that level's type fills the rest; ReadCommon then adds the building's texts and icon and checks
 * its last row. The main house must be read before the others, since their last rows are compared
 * with its highest level. The starting base comes after them all, because its levels are limited
 * by the tables just read.
 */
#include "data/loading/table_set.h"
#include "data/tables/battle_tables.h"
#include "data/tables/building_tables.h"
#include "data/tables/house_soft_data.h"

namespace game {

using Constant::BuildingType;

namespace {

// The storage must hold at least the food a battle starts with, at every level of the main house.
void ReadColumns(const Cell& row, MainHouse& level) {
    level.maxStaminaStorage = row["maxStaminaStorage"].Int(kStartingFood);
    level.goldRequired = row["goldRequired"].Int();
}

// Fills the columns that both mines have in common; each mine's own overload calls it and then
// adds what an upgrade costs, gems for one and watched ads for the other.
void ReadMineColumns(const Cell& row, MineLevel& level) {
    level.productionPerHour = row["productionPerHour"].Float();
    level.productionPerHourPlus = row["productionPerHourPlus"].Float();
    level.storageCapacity = row["storageCapacity"].Int();
    level.storageCapacityPlus = row["storageCapacityPlus"].Int();
}

void ReadColumns(const Cell& row, GoldMineData& level) {
    ReadMineColumns(row, level);
    level.gemRequired = row["gemRequired"].Int();
}

void ReadColumns(const Cell& row, GemMineDatas& level) {
    ReadMineColumns(row, level);
    level.watchAdsRequired = row["watchAdsRequired"].Int(1);
}

void ReadColumns(const Cell& row, MineSpeedUpDatas& level) {
    level.gemRequired = row["gemRequired"].Int();
    level.minespeed = row["minespeed"].Int();
    level.minespeedPlus = row["minespeedPlus"].Int();
}

void ReadColumns(const Cell& row, ClassBonusLevel& level) {
    level.goldRequired = row["goldRequired"].Int();
    level.blockStatsBonus = row["blockStatsBonus"].Int();
    level.blockStatsBonusPlus = row["blockStatsBonusPlus"].Int();
}

void ReadColumns(const Cell& row, MightyDatabase& level) {
    level.goldRequired = row["goldRequired"].Int();
    level.blockStats = row["blockStats"].Int();
    level.blockStatsBonus = row["blockStatsBonus"].Int();
}

void ReadColumns(const Cell& row, PostHealthReliefDatas& level) {
    level.goldRequired = row["goldRequired"].Int();
    level.healthRecovery = row["healthRecovery"].Int();
    level.healthRecoveryPlus = row["healthRecoveryPlus"].Int();
}

void ReadColumns(const Cell& row, StableCoachmanDatas& level) {
    level.gemRequired = row["gemRequired"].Int();
    level.Coachmen = row["Coachmen"].Int();
    level.coachmenPlus = row["coachmenPlus"].Int();
}

void ReadColumns(const Cell& row, StaminaSupplyDatas& level) {
    level.goldrequired = row["goldrequired"].Int();
    level.staminaBonus = row["staminaBonus"].Int();
    level.staminaBonusPlus = row["staminaBonusPlus"].Int();
}

void ReadColumns(const Cell& row, SpiritTowerDatas& level) {
    level.Blesssing = row["Blesssing"].Int();
    level.BlesssingPlus = row["BlesssingPlus"].Int();
    level.watchedAdsTimesRequired = row["watchedAdsTimesRequired"].Int();
}

// The level must equal the row's position, counted from 0, so a level can serve as an index into
// its table. An upgrade takes at least one second and no longer than a timer can run.
BuildingData ReadUpgrade(const Cell& row, int level) {
    return {.EXPreceived = row["EXPreceived"].Int(),
            .TimeToUpdate = row["TimeToUpdate"].Int(1, kLongestTimerSeconds),
            .Level = row["Level"].IntEqualTo(level),
            .gemSkip = row["gemSkip"].Float(),
            .Condition = row["Condition"].Int()};
}

/// Reads the level tables, the main house's first.
class LevelTableReader final {
public:
    explicit LevelTableReader(TableSet& tables) : tables_(tables) {}

    // The pointer to member says which vector of the table holds the levels, and both template
    // types are deduced from it. A new building thus needs a ReadColumns overload that accepts its
    // level type, and one more call in ReadBuildingTables.
    template <class Kind, class Level>
    void Read(BuildingType type, std::string_view name, std::vector<Level> Kind::*levels) {
        const TableFile file = tables_.Open(fmt::format("buildings/{}", name));
        Kind& table = tables_.Add<Kind>();
        // Level 0 takes the first row, so the least allowed is a main house that reaches level 2
        // and other buildings that reach level 1.
        for (const Cell& row : file["levels"].Items(type == BuildingType::MainHouse ? 3 : 2)) {
            Level level;
            // The count before the row is added is the level expected next: 0 for an empty table,
            // then 1. Assigning through the base class sets only the shared columns and leaves the
            // others to ReadColumns.
            static_cast<BuildingData&>(level) = ReadUpgrade(row, CountOf(table.*levels));
            ReadColumns(row, level);
            (table.*levels).push_back(level);
        }
        // Has to wait until all rows are in, because it asks the table for its highest level.
        ReadCommon(file, type, table);
    }

    // Throws std::out_of_range for a building whose table has not been read yet.
    int MaxLevel(BuildingType type) const { return maxLevels_.at(type); }

private:
    void ReadCommon(const TableFile& file, BuildingType type, BuildingTable& table) {
        table.buildingType = file["buildingType"].EnumEqualTo(type);
        table.icon = file["icon"].Picture();
        const Cell info = file["buildingInfo"];
        table.buildingInfo = {info["Name"].TextKey(), info["Info"].TextKey(), info["Description"].TextKey(),
                              info["Sound"].Sound()};

        // Stored before the check below, which for the main house looks up this very entry. If the
        // main house ends at level 5, the last row of every building needs a Condition of 6 or
        // more, which no main house can meet, so the upgrade stays closed.
        maxLevels_[type] = table.MaxLevel();
        const Cell condition = file["levels"].Items().at(table.MaxLevel())["Condition"];
        condition.Require(condition.Int() > MaxLevel(BuildingType::MainHouse),
                          "must be above the main house's highest level, since there is no row to upgrade to");
    }

    TableSet& tables_;
    std::map<BuildingType, int> maxLevels_;
};

}  // namespace

void ReadBuildingTables(TableSet& tables) {
    LevelTableReader reader(tables);
    reader.Read(BuildingType::MainHouse, "main-house", &MainHouseDatabase::data);
    reader.Read(BuildingType::GoldHouse, "gold-house", &GoldMineDatabase::goldMineData);
    reader.Read(BuildingType::GemHouse, "gem-house", &GemMIneData::buildingDatas);
    reader.Read(BuildingType::SupplyHouse, "supply-house", &MineSpeedUpData::mineSpeeds);
    reader.Read(BuildingType::SpHouse, "sp-house", &SupportData::sorceryDatas);
    reader.Read(BuildingType::WizaedHouse, "wizaed-house", &SorceryData::sorceryDatas);
    reader.Read(BuildingType::HpHouse, "hp-house", &PostHealthReliefData::buildingDatas);
    reader.Read(BuildingType::ArcherHouse, "archer-house", &CelerityData::buildingDatas);
    reader.Read(BuildingType::BrarackHouse, "brarack-house", &MightyData::builingDatas);
    reader.Read(BuildingType::StableHouse, "stable-house", &StableCoachmanData::stableCoachmanDatas);
    reader.Read(BuildingType::FoodHouse, "food-house", &StaminaSupplyData::staminaSupplies);
    reader.Read(BuildingType::Goddes, "goddes", &SpiritTowerData::spiritTowers);

    const TableFile base = tables.Open("starting-base");
    auto& buildings = tables.Add<BuildingConfigDatabase>().dataArray;
    // The type is read before the level because it decides the limit: a building may start
    // anywhere from level 0 to the last row of its own table.
    buildings = base.Rows([&](const Cell& row) {
        BuildingSaveData building;
        building.buildingType = row["buildingType"].Enum<BuildingType>();
        building.id = row["id"].Int();
        building.level = row["level"].Int(0, reader.MaxLevel(building.buildingType));
        building.buildingState = row["buildingState"].Enum<Constant::BuildingState>();
        return building;
    });
    // Each type of building must appear exactly once, so a new player's base has an entry for
    // every one, even those still at level 0.
    RequireOneEach(base.root(), buildings, &BuildingSaveData::buildingType, EnumValues<BuildingType>());

    // Added with its default values; no file is read for it.
    tables.Add<HouseSoftData>();
}

}  // namespace game
