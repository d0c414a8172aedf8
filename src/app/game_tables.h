/*
 * Offers the game's tables as static methods, callable through GameController or as GameTables::
 * with no controller in existence. The struct has no data members, so inheriting from it adds
 * names and no state.
 */
#pragma once

namespace game {

// Declarations are enough here because the methods return references. Code that reads a table's
// fields must include that table's own header; in return, a change to a table does not rebuild
// everything that includes this one.
struct CelerityData;
struct GemMIneData;
struct GoldMineDatabase;
struct GoldShopDatabase;
struct HouseSoftData;
struct IAPDatabase;
struct LoginDatabase;
struct LootShopDatabase;
struct MainHouseDatabase;
struct MightyData;
struct MineSpeedUpData;
struct PlayerLevelDatabase;
struct PostHealthReliefData;
struct RewardDatabase;
struct RewardEndGameDatabase;
struct SorceryData;
struct SpiritTowerData;
struct StableCoachmanData;
struct StaminaSupplyData;
struct SupportData;
struct VideoRewardDatabase;

/// The tables that the GameController offers by name. Each is the one that Table<T>() gives.
struct GameTables {
    static const HouseSoftData& houseSoftData();
    static const GemMIneData& gemMineData();
    static const GoldMineDatabase& goldMineData();
    static const SupportData& supportData();
    static const StaminaSupplyData& staminaSupplyData();
    static const MainHouseDatabase& mainHouseDatabase();
    static const PostHealthReliefData& postHealthReliefData();
    static const SorceryData& sorceryData();
    static const SpiritTowerData& spiritTowerData();
    static const StableCoachmanData& stableCoachmanData();
    static const MightyData& mightyData();
    static const MineSpeedUpData& mineSpeedUpData();
    static const CelerityData& celerityData();
    static const IAPDatabase& iapDatabase();
    static const RewardDatabase& rewardDatabase();
    static const GoldShopDatabase& goldShopDatabase();
    static const LootShopDatabase& lootShopDatabase();
    static const LoginDatabase& loginDatabase();
    static const VideoRewardDatabase& videoRewardDatabase();
    static const RewardEndGameDatabase& rewardEndGameDatabase();
    static const PlayerLevelDatabase& playerLevelDatabase();

    /// As the earlier store of building progress has it.
    static int MainHouseCurrentLevel();
};

}  // namespace game
