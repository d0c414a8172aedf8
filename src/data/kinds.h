#pragma once

#include "app/enum_names.h"

namespace game {

/// The soldier kinds, which the enemies share, and from 100 on the exarchs.
GAME_ENUM(CharacterType, Fighter = 0, Archer, Wizard, Priest, Rearguard, Shaman, Assassin, Musician, Mercenary,
          Artillerist, Leroy = 100, None = 9999);

GAME_ENUM(ClassType, None = 0, Mighty, Celerity, Sorcery, Support);

/// Numbered as Constant::SoldierRarity is.
GAME_ENUM(Rarity, Comnon = 1, Rare, Elite, Legend);

GAME_ENUM(CurrencyType, None = 0, Gem, Gold, test);

constexpr bool IsSoldier(CharacterType type) {
    return type >= CharacterType::Fighter && type < CharacterType::Leroy;
}

/// The estimate by which the map screens compare soldiers with enemies.
constexpr float CombatStrength(float damage, float hp, int range) {
    return damage + hp * 0.075f + static_cast<float>(range) * 0.85f;
}

}  // namespace game
