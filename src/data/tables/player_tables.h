#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/constant.h"
#include "data/kinds.h"
#include "data/tables/table.h"

namespace game {

inline constexpr int kMaxPlayerLevel = 20;

struct CurrencyConfigData {
    std::string key;
    int id = 0;
    CurrencyType type = CurrencyType::None;
    std::string icon;
};

struct CurrencyConfig {
    std::vector<CurrencyConfigData> dataArray;
};

struct PlayerLevelData {
    /// The experience from this level to the next.
    int expNeed = 0;
    /// In percent, for each soldier bought in battle.
    int bonusHpSoldier = 0;
    /// Given on reaching this level.
    Constant::LootType lootReward = Constant::LootType::Common;

    void SetBonusHp(int value) { bonusHpSoldier = value; }
};

struct PlayerLevelDatabase {
    /// From level 1 on.
    std::vector<PlayerLevelData> PlayerLevelDatas;

    /// A level outside the table gives the nearest row.
    const PlayerLevelData& GetPlayerLevelData(int level) const;
};

struct PopupTutorialData {
    std::string sprite;
    /// A text key.
    std::string text;
};

/// The pages of the battle tutorial's picture popup.
struct PopupTutorialConfig {
    std::vector<PopupTutorialData> dataList;

    int Count() const { return static_cast<int>(dataList.size()); }
};

/// The languages that the settings offer, each by the name of its column in the text table.
struct LanguageSpriteDictionary {
    std::vector<std::string> Value;
    /// The flag of each, in the same order.
    std::vector<std::string> flags;
};

}  // namespace game
