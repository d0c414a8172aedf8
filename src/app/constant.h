/*
 * Gathers scene names, preference keys, sound names and shared enumerations in one header.
 * GAME_ENUM yields an enumeration together with the text of its declaration, and NameOf and
 * ParseEnum work from that text, so renaming an enumerator also changes the string it is written
 * and looked up by. An enumerator without a number takes the previous value plus one, so one
 * inserted in the middle renumbers those after it, up to the next explicit number.
 */
#pragma once

#include "app/enum_names.h"

/// The names and numbers that the whole game shares. Saves and tables hold the enumerations, so their values are fixed.
namespace game::Constant {

// The strings are pointers: == between two of them compares addresses, so wrap one in
// std::string_view to compare text.
inline constexpr const char* NameGame = "Tarnvoss";
inline constexpr int MAX_STAMINA = 300;

// Scenes.
inline constexpr const char* START_GAME_SCENE = "StartGame";
// The loading screen opens this scene once the first tutorial is passed, or in its dev mode.
inline constexpr const char* HOME_SCENE_2 = "MainHome_v2";
// Where the loading screen sends a player who has not passed the first tutorial.
inline constexpr const char* GAME_SCENE = "Game";
inline constexpr const char* SELECT_MAP_SCENE = "Select";

// Preference keys.
inline constexpr const char* LAST_TIME_OPEN_COMMON = "LAST_TIME_OPEN_COMMON";
// Stored values are found by the exact text of the key, so after a changed spelling the old value
// is no longer found.
inline constexpr const char* LAST_TIME_CLAIM_GEM_MINE = "LAST_TIME_CLAIM_GEM_MINE";
inline constexpr const char* LAST_TIME_CLAIM_GOLD_MINE = "LAST_TIME_CLAIM_GOLD_MINE";
inline constexpr const char* FIRST_TIME_CLOSE_GAME = "FIRST_TIME_CLOSE_GAME";
inline constexpr const char* TIME_SHOW_VIDEO_REWARD_HOME = "TIME_SHOW_VIDEO_REWARD_HOME";
inline constexpr const char* COUNT_SHOW_VIDEO_REWARD_HOME = "COUNT_SHOW_VIDEO_REWARD_HOME";
inline constexpr const char* TIME_SHOW_VIDEO_GEM_MINE = "TIME_SHOW_VIDEO_GEM_MINE";
inline constexpr const char* COUNT_SHOW_VIDEO_GEM_MINE = "COUNT_SHOW_VIDEO_GEM_MINE";

// Sounds of the interface.
inline constexpr const char* BackGroundMusic = "Background Music";
inline constexpr const char* Click = "Click";
inline constexpr const char* collect_gold_gem = "collect_gold_gem";
inline constexpr const char* under_construction = "under_construction";
inline constexpr const char* openloot_soldier = "openloot_soldier";
inline constexpr const char* openloot_gold = "openloot_gold";
inline constexpr const char* new_soldier = "new_soldier";
inline constexpr const char* buy_item = "buy_item";
inline constexpr const char* ReceiveExp = "ReceiveExp";
inline constexpr const char* PlayerLvUp = "PlayerLvUp";
inline constexpr const char* SoldierLvUp = "SoldierLvUp";
inline constexpr const char* transporting = "transporting";
inline constexpr const char* win = "win";
inline constexpr const char* lose = "lose";

// Sounds of the battle.
inline constexpr const char* merge = "merge";
inline constexpr const char* hold_block = "hold_block";
inline constexpr const char* drop_block = "drop_block";
inline constexpr const char* enemy_move = "enemy_move";
inline constexpr const char* die = "die";
inline constexpr const char* spawn_enemy = "spawn_enemy";
inline constexpr const char* clear_wave = "clear_wave";
inline constexpr const char* buy_soldier = "buy_soldier";
inline constexpr const char* new_spot = "new_spot";
inline constexpr const char* combat_drum = "combat_drum";
inline constexpr const char* call_wave = "call_wave";
inline constexpr const char* castle_hit = "castle_hit";
inline constexpr const char* archer_attack = "archer_attack";
inline constexpr const char* wizard_attack = "wizard_attack";
inline constexpr const char* solider_attack = "solider_attack";
inline constexpr const char* rearguard_attack = "rearguard_attack";
inline constexpr const char* canon_attack = "canon_attack";

// Sounds of the buildings.
inline constexpr const char* Spirit_tower = "Spirit_tower";
inline constexpr const char* Stable = "Stable";
inline constexpr const char* Relief_camp = "Relief_camp";
inline constexpr const char* Stamina_storage = "Stamina_storage";
inline constexpr const char* gem_mine = "gem_mine";
inline constexpr const char* gold_mine = "gold_mine";
inline constexpr const char* Strong_hold = "Strong_hold";
inline constexpr const char* Inn = "Inn";
inline constexpr const char* Monastery = "Monastery";
inline constexpr const char* Magic_Temple = "Magic_Temple";
inline constexpr const char* Hunters_Hall = "Hunters_Hall";
inline constexpr const char* Barracks = "Barracks";

namespace PathPrefabs {
inline constexpr const char* WAITING_BOX = "UI/WaitingBox";
}

// Numbers run from Gold = 0. CommonLoot to MythLoot are 19 to 23, in the same order as LootType's
// 0 to 4, so LootType::Epic, 2, corresponds to EpicLoot, 21.
GAME_ENUM(ItemType, Gold, Gem, ExpPlayer, ExpSoldier_Fighter, ExpSoldier_Archer, ExpSoldier_Wizard, ExpSoldier_Priest,
          ExpSoldier_Farmer, ExpSoldier_Rearguard, ExpSoldier_Shaman, ExpSoldier_Sniper, ExpSoldier_Assassin,
          ExpSoldier_Paladin, ExpSoldier_Warlock, ExpSoldier_Musician, ExpSoldier_Mercenary, ExpSoldier_Artillerist,
          ExpSoldier_Druid, ExpSoldier_Necromancer, CommonLoot, RareLoot, EpicLoot, RoyalLoot, MythLoot, Loot);
// The explicit 100 keeps None clear of the real types. Common is 0, so a zero-initialised LootType
// is Common, not None.
GAME_ENUM(LootType, Common, Rare, Epic, Royal, Myth, None = 100);
GAME_ENUM(LootStage, None, CanTransport, Transporting, Done);
// None comes first here, so Common is 1 while LootType::Common is 0; a cast between the two would
// shift the rarity.
GAME_ENUM(SoldierRarity, None, Common, Rare, Elite, Legend);
GAME_ENUM(BuildingType, MainHouse, GoldHouse, GemHouse, SupplyHouse, SpHouse, WizaedHouse, HpHouse, ArcherHouse,
          BrarackHouse, StableHouse, FoodHouse, Goddes);
GAME_ENUM(BuildingState, Default, CanBuild, Building, BuildingComplete, BuildDone, Upgrading);
GAME_ENUM(IapType, GOLD_1, GOLD_2, GOLD_3, GOLD_4, GOLD_5, GOLD_6, GEM_1, GEM_2, GEM_3, GEM_4, GEM_5, GEM_6,
          STARTER_PACK, GEM_OF_MINE_1, GEM_OF_MINE_2, GEM_OF_MINE_3, GEM_OF_MINE_4, GEM_OF_MINE_5, GEM_OF_MINE_6,
          GEM_OF_MINE_7, GEM_OF_MINE_8, GEM_OF_MINE_9);
GAME_ENUM(InAppTab, PACK, DAILY, LOOT, GEM, GOLD);
// RoyalLoot is 3 here and 22 in ItemType, so convert by name and not by cast.
GAME_ENUM(AllReward, Gold, Gem, RareSupply, RoyalLoot, CommonSupply, MysteriousTreasure);
/// The names are the ad placements.
GAME_ENUM(ReasonWatchVideo, rewardedvideo, Main_Menu, CommonLoot, x2Reward, GemMine, x2Daily, refreshDailyShop);
GAME_ENUM(ShowResult, Failed, Skipped, Finished);
GAME_ENUM(ReasonUseGem, Buy_Gold, Upgrade_Building, Skip_Building, Skip_Loot, Buy_Loot);
// The names go as they are into the color tag that StringColor writes.
GAME_ENUM(ColorString, yellow, green, red);

}  // namespace game::Constant
