/*
 * Answers each table accessor with Table<T>() for its own type, so these names and direct
 * Table<T>() calls reach the same data. Nothing is stored here, and the const references let
 * callers read the shared tables but not change them. The includes bring in the definitions of
 * types that the header only declares. MainHouseCurrentLevel alone goes further and asks a table
 * for a value.
 */
#include "app/game_tables.h"

#include "data/rewards/login_rewards.h"
#include "data/rewards/loot_pack.h"
#include "data/rewards/reward_tables.h"
#include "data/rewards/shop_packs.h"
#include "data/tables/building_tables.h"
#include "data/tables/house_soft_data.h"
#include "data/tables/player_tables.h"

namespace game {

// A further table needs a forward declaration and a static method in the header, and here its
// include and a definition like this one.
const HouseSoftData& GameTables::houseSoftData() {
    return Table<HouseSoftData>();
}

const GemMIneData& GameTables::gemMineData() {
    return Table<GemMIneData>();
}

const GoldMineDatabase& GameTables::goldMineData() {
    return Table<GoldMineDatabase>();
}

const SupportData& GameTables::supportData() {
    return Table<SupportData>();
}

const StaminaSupplyData& GameTables::staminaSupplyData() {
    return Table<StaminaSupplyData>();
}

const MainHouseDatabase& GameTables::mainHouseDatabase() {
    return Table<MainHouseDatabase>();
}

const PostHealthReliefData& GameTables::postHealthReliefData() {
    return Table<PostHealthReliefData>();
}

const SorceryData& GameTables::sorceryData() {
    return Table<SorceryData>();
}

const SpiritTowerData& GameTables::spiritTowerData() {
    return Table<SpiritTowerData>();
}

const StableCoachmanData& GameTables::stableCoachmanData() {
    return Table<StableCoachmanData>();
}

const MightyData& GameTables::mightyData() {
    return Table<MightyData>();
}

const MineSpeedUpData& GameTables::mineSpeedUpData() {
    return Table<MineSpeedUpData>();
}

const CelerityData& GameTables::celerityData() {
    return Table<CelerityData>();
}

const IAPDatabase& GameTables::iapDatabase() {
    return Table<IAPDatabase>();
}

const RewardDatabase& GameTables::rewardDatabase() {
    return Table<RewardDatabase>();
}

const GoldShopDatabase& GameTables::goldShopDatabase() {
    return Table<GoldShopDatabase>();
}

const LootShopDatabase& GameTables::lootShopDatabase() {
    return Table<LootShopDatabase>();
}

const LoginDatabase& GameTables::loginDatabase() {
    return Table<LoginDatabase>();
}

const VideoRewardDatabase& GameTables::videoRewardDatabase() {
    return Table<VideoRewardDatabase>();
}

const RewardEndGameDatabase& GameTables::rewardEndGameDatabase() {
    return Table<RewardEndGameDatabase>();
}

const PlayerLevelDatabase& GameTables::playerLevelDatabase() {
    return Table<PlayerLevelDatabase>();
}

int GameTables::MainHouseCurrentLevel() {
    // An index into HouseSoftData, not a BuildingType, where MainHouse is 0 and 1 is GoldHouse.
    constexpr int kMainHouseIndex = 1;
    return houseSoftData().GetLevelByIndex(kMainHouseIndex);
}

}  // namespace game
