#pragma once

#include <string>
#include <vector>

#include "app/constant.h"
#include "data/kinds.h"
#include "data/rows.h"
#include "data/tables/table.h"
#include "engine/storage/date_time.h"

namespace game {

class RecordMapper;

/// One building of the player's base.
struct BuildingSaveData {
    Constant::BuildingType buildingType = Constant::BuildingType::MainHouse;
    int id = 0, level = 0;
    Constant::BuildingState buildingState = Constant::BuildingState::Default;
    /// When the running upgrade ends.
    engine::DateTime timeUpgrading;

    void Map(RecordMapper& field);
};

/// The base as a new player finds it.
struct BuildingConfigDatabase {
    std::vector<BuildingSaveData> dataArray;
};

/// Three text keys and a sound's name. `Description` is a format for the level's value, and a mine's `Info` one for
/// its hourly production.
struct BuildingInfo {
    std::string Name, Info, Description, Sound;
};

/// One level of a building, and the upgrade from it to the next.
struct BuildingData {
    int EXPreceived = 0;
    /// Seconds.
    int TimeToUpdate = 0;
    int Level = 0;
    float gemSkip = 0;
    /// The main house's level that the upgrade needs.
    int Condition = 0;
};

/// The columns that every kind has under a name of its own.
struct BuildingFigures {
    /// None for the gem mine, whose price is a number of videos.
    CurrencyType currency = CurrencyType::Gold;
    int price = 0;
    /// What the level gives, and what the next one adds.
    int value = 0, increase = 0;
};

/// What the twelve level tables share. The row at position L is that of level L; a level outside the table gives the
/// nearest row.
struct BuildingTable {
    Constant::BuildingType buildingType = Constant::BuildingType::MainHouse;
    BuildingInfo buildingInfo;
    std::string icon;

    virtual ~BuildingTable() = default;
    /// The highest level that the building can reach.
    virtual int MaxLevel() const = 0;
    virtual const BuildingData& Row(int level) const = 0;
    virtual BuildingFigures Figures(int level) const = 0;
};

const BuildingTable& BuildingTableOf(Constant::BuildingType type);

struct MainHouse : BuildingData {
    int maxStaminaStorage = 0, goldRequired = 0;
};

struct MineLevel : BuildingData {
    float productionPerHour = 0, productionPerHourPlus = 0;
    int storageCapacity = 0, storageCapacityPlus = 0;
};

struct GoldMineData : MineLevel {
    int gemRequired = 0;
};

struct GemMineDatas : MineLevel {
    int watchAdsRequired = 0;
};

struct MineSpeedUpDatas : BuildingData {
    int gemRequired = 0, minespeed = 0, minespeedPlus = 0;
};

/// `blockStatsBonus` is the percentage added to the health and damage of one class of soldier.
struct ClassBonusLevel : BuildingData {
    int goldRequired = 0, blockStatsBonus = 0, blockStatsBonusPlus = 0;
};
using SupportDatas = ClassBonusLevel;
using SorceryDatas = ClassBonusLevel;
using CelerityDatas = ClassBonusLevel;

/// Here the percentage is `blockStats`, and `blockStatsBonus` is what the next level adds.
struct MightyDatabase : BuildingData {
    int goldRequired = 0, blockStatsBonus = 0, blockStats = 0;
};

/// The level's value is `healthRecoveryPlus`, and `healthRecovery` is what the next level adds.
struct PostHealthReliefDatas : BuildingData {
    int goldRequired = 0, healthRecovery = 0, healthRecoveryPlus = 0;
};

struct StableCoachmanDatas : BuildingData {
    int gemRequired = 0, Coachmen = 0, coachmenPlus = 0;
};

struct StaminaSupplyDatas : BuildingData {
    int goldrequired = 0, staminaBonus = 0, staminaBonusPlus = 0;
};

struct SpiritTowerDatas : BuildingData {
    int Blesssing = 0, BlesssingPlus = 0, watchedAdsTimesRequired = 0;
};

/// A level table whose rows are of type `Level`.
template <class Level>
struct LevelTable : BuildingTable {
    virtual const std::vector<Level>& levels() const = 0;

    int MaxLevel() const override { return CountOf(levels()) - 1; }
    const Level& Row(int level) const final { return NearestRow(levels(), level); }
};

/// It has one row beyond the highest level, because each level is shown beside the next.
struct MainHouseDatabase final : LevelTable<MainHouse> {
    std::vector<MainHouse> data;

    const MainHouse& UpDataHouse(int level) const { return Row(level); }
    const std::vector<MainHouse>& levels() const override { return data; }
    BuildingFigures Figures(int level) const override;
    int MaxLevel() const override { return CountOf(data) - 2; }
};

struct GoldMineDatabase final : LevelTable<GoldMineData> {
    std::vector<GoldMineData> goldMineData;

    const GoldMineData& GetGoldMineDataByLevel(int level) const { return Row(level); }
    const std::vector<GoldMineData>& levels() const override { return goldMineData; }
    BuildingFigures Figures(int level) const override;
};

struct GemMIneData final : LevelTable<GemMineDatas> {
    std::vector<GemMineDatas> buildingDatas;

    const GemMineDatas& GemMIneDataByLevel(int level) const { return Row(level); }
    const std::vector<GemMineDatas>& levels() const override { return buildingDatas; }
    BuildingFigures Figures(int level) const override;
};

struct MineSpeedUpData final : LevelTable<MineSpeedUpDatas> {
    std::vector<MineSpeedUpDatas> mineSpeeds;

    const MineSpeedUpDatas& MineSpeedUpDataByLevel(int level) const { return Row(level); }
    const std::vector<MineSpeedUpDatas>& levels() const override { return mineSpeeds; }
    BuildingFigures Figures(int level) const override;
};

struct SupportData final : LevelTable<SupportDatas> {
    std::vector<SupportDatas> sorceryDatas;

    const SupportDatas& SupportDatasByLevel(int level) const { return Row(level); }
    const std::vector<SupportDatas>& levels() const override { return sorceryDatas; }
    BuildingFigures Figures(int level) const override;
};

struct SorceryData final : LevelTable<SorceryDatas> {
    std::vector<SorceryDatas> sorceryDatas;

    const SorceryDatas& SorceryDataByLevel(int level) const { return Row(level); }
    const std::vector<SorceryDatas>& levels() const override { return sorceryDatas; }
    BuildingFigures Figures(int level) const override;
};

struct PostHealthReliefData final : LevelTable<PostHealthReliefDatas> {
    std::vector<PostHealthReliefDatas> buildingDatas;

    const PostHealthReliefDatas& PostHealthReliefDataByLevel(int level) const { return Row(level); }
    const std::vector<PostHealthReliefDatas>& levels() const override { return buildingDatas; }
    BuildingFigures Figures(int level) const override;
};

struct CelerityData final : LevelTable<CelerityDatas> {
    std::vector<CelerityDatas> buildingDatas;

    const CelerityDatas& CelerityDataByLevel(int level) const { return Row(level); }
    const std::vector<CelerityDatas>& levels() const override { return buildingDatas; }
    BuildingFigures Figures(int level) const override;
};

struct MightyData final : LevelTable<MightyDatabase> {
    std::vector<MightyDatabase> builingDatas;

    const MightyDatabase& MightyDataByLevel(int level) const { return Row(level); }
    const std::vector<MightyDatabase>& levels() const override { return builingDatas; }
    BuildingFigures Figures(int level) const override;
    /// An authoring aid: five percent for each level.
    void ABCD();
};

struct StableCoachmanData final : LevelTable<StableCoachmanDatas> {
    std::vector<StableCoachmanDatas> stableCoachmanDatas;

    const StableCoachmanDatas& StableCoachmanDatasByLevel(int level) const { return Row(level); }
    const std::vector<StableCoachmanDatas>& levels() const override { return stableCoachmanDatas; }
    BuildingFigures Figures(int level) const override;
};

struct StaminaSupplyData final : LevelTable<StaminaSupplyDatas> {
    std::vector<StaminaSupplyDatas> staminaSupplies;

    const StaminaSupplyDatas& StaminaSuppliesByLevel(int level) const { return Row(level); }
    const std::vector<StaminaSupplyDatas>& levels() const override { return staminaSupplies; }
    BuildingFigures Figures(int level) const override;
};

struct SpiritTowerData final : LevelTable<SpiritTowerDatas> {
    std::vector<SpiritTowerDatas> spiritTowers;

    const SpiritTowerDatas& SpiritTowerDataByLevel(int level) const { return Row(level); }
    const std::vector<SpiritTowerDatas>& levels() const override { return spiritTowers; }
    BuildingFigures Figures(int level) const override;
};

}  // namespace game
