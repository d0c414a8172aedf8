#pragma once

#include <string>
#include <vector>

#include "data/kinds.h"
#include "data/tables/table.h"

// The campaign. A map is a chain of stages, a stage a list of waves, and a wave a set of turns that run side by side.
// Each of these rows lies at the position that its id names.
namespace game {

/// What every battle begins with.
inline constexpr int kStartingFood = 60;
/// The wins on a map that open the next one.
inline constexpr int kWinsToNextMap = 3;

struct MapConfigData {
    int id = 0;
    /// Text keys.
    std::string name, description;
    std::vector<int> stageidlist;
    /// The enemies that the map-selection screen shows.
    std::vector<std::string> enemyidlist;
};

struct MapConfig {
    std::vector<MapConfigData> dataArray;
};

struct MapVisualData {
    std::string sprite;
};

struct MapVisualDataConfig {
    std::vector<MapVisualData> dataList;

    int Count() const { return static_cast<int>(dataList.size()); }
};

struct StageConfigData {
    int id = 0;
    std::vector<int> wavelist;
    float damageratio = 1, hpratio = 1;
};

struct StageConfig {
    std::vector<StageConfigData> dataArray;
};

struct WaveConfigData {
    int id = 0;
    std::vector<int> turnlist;
};

struct WaveConfig {
    std::vector<WaveConfigData> dataArray;
};

/// Enemies of one kind, sent in steps.
struct TurnConfigData {
    int id = 0;
    std::string enemyid;
    int numberenemy = 0;
    /// The columns of each step, as bits: 16 is the leftmost and 1 the rightmost.
    std::vector<int> lineup;
    int mergelevel = 1;
    /// The seconds before each step.
    std::vector<float> timelist;
};

struct TurnConfig {
    std::vector<TurnConfigData> dataArray;
};

struct EnemyConfigData {
    CharacterType index = CharacterType::Fighter;
    std::string id, name;
    ClassType characterclass = ClassType::None;
    float hp = 0, damage = 0;
    /// In cells and in ticks.
    int range = 0, cooldown = 0;
};

struct EnemyConfig {
    std::vector<EnemyConfigData> dataArray;
};

struct ExarchConfigData {
    CharacterType index = CharacterType::Leroy;
    std::string id, name;
    float hp = 0, damage = 0;
    int rarity = 0;
    /// A text key.
    std::string description;
};

struct ExarchConfig {
    std::vector<ExarchConfigData> dataArray;
};

}  // namespace game
