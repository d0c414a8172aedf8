#pragma once

#include <string>
#include <vector>

#include "data/kinds.h"
#include "data/tables/table.h"

namespace game {

inline constexpr int kMaxSoldierLevel = 20;

struct SoliderConfigData {
    CharacterType index = CharacterType::Fighter;
    /// The kind's name in CharacterType, and the name that players see.
    std::string id, name;
    ClassType characterclass = ClassType::None;
    float hp = 0, damage = 0;
    /// In food, in cells and in ticks.
    int cost = 0, range = 0, cooldown = 0;
    /// What one step of ExpConfigData's `hp` and `atk` adds.
    float hpincrease = 0, damageincrease = 0;
    /// A text key.
    std::string description;
    /// 1 to 4; it also multiplies the price in the daily shop.
    int rariry = 1;

    Rarity rarity() const { return static_cast<Rarity>(rariry); }
};

/// One row for each soldier kind, at the position of its value.
struct SoliderConfig {
    std::vector<SoliderConfigData> dataArray;
};

/// What a soldier has at one level, and what it takes to reach the next.
struct ExpConfigData {
    int level = 0, expneeded = 0, cost = 0, expplayerreceived = 0, atk = 0, hp = 0;
};

/// Levels 0 to kMaxSoldierLevel.
struct ExpConfig {
    std::vector<ExpConfigData> dataArray;
};

struct CharacterVisualData {
    CharacterType type = CharacterType::None;
    /// In the order the skills unlock. The locked icons are the same pictures unless the table names others.
    std::vector<std::string> skillIconList, lockSkillIconList;
    /// The text keys of the skills' names.
    std::vector<std::string> skillNameList;
    /// The rig.
    std::string skeletonData;
    /// The portraits of levels 1 to 4, 5 to 9, and 10 and up.
    std::vector<std::string> avt;
    /// The portrait of the enemy of this kind; empty for an exarch.
    std::string enemyAvt;
    std::string cardIcon;
    /// The kind's own attack, for where the class's icon would show the wrong weapon.
    std::string attackIcon;
};

struct CharacterVisualDataConfig {
    std::vector<CharacterVisualData> dataList;

    int Count() const { return static_cast<int>(dataList.size()); }
    const CharacterVisualData* GetData(CharacterType type) const;
};

struct CharacterClassData {
    ClassType type = ClassType::None;
    std::string imgIcon, normalAttackIcon;
};

struct CharacterClassDataConfig {
    std::vector<CharacterClassData> dataList;

    int Count() const { return static_cast<int>(dataList.size()); }
    const CharacterClassData* GetData(ClassType type) const;
};

struct RarityData {
    Rarity rarity = Rarity::Comnon;
    std::string spritePanel;
};

struct RarityConfig {
    std::vector<RarityData> dataList;

    int Count() const { return static_cast<int>(dataList.size()); }
    const RarityData* GetData(Rarity type) const;
};

/// The experience that a daily-shop card gives to a soldier of that level.
struct MaxBPData {
    int level = 0, maxBP = 0;
};

struct MaxBPConfig {
    std::vector<MaxBPData> dataList;

    int Count() const { return static_cast<int>(dataList.size()); }
    const MaxBPData* GetData(int level) const;
};

}  // namespace game
