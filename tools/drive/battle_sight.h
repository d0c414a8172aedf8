#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// What a player can see of a battle. Outside a battle there is nothing to see.
namespace drive {

struct SeenUnit {
    /// "soldier", "enemy" or "exarch". The exarch counts as standing in row -1.
    std::string side, kind;
    int merge, land, row;
    float hp, maxHp, damage;
};

std::vector<SeenUnit> UnitsOnBoard();

/// "2,0", or "2,-1" for the exarch
std::optional<engine::Vec2> FindTile(std::string_view landAndRow);
/// "Fighter"
std::optional<engine::Vec2> FindCard(std::string_view kind);

}  // namespace drive
