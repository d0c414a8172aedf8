/*
 * Looks up enemies in the configuration table and rates their combat strength.
 */
#include "data/modules/data_enemy.h"

#include "data/rows.h"

namespace game {

int DataEnemy::EnemyCount() const {
    return CountOf(DataConfig().dataArray);
}

const EnemyConfigData& DataEnemy::GetDataConfig(CharacterType type) const {
    // The kind's number is its row, so the table must follow the order of CharacterType; a kind
    // past its end throws.
    return DataConfig().dataArray.at(static_cast<int>(type));
}

float DataEnemy::GetEc(CharacterType type) const {
    const auto& enemy = GetDataConfig(type);
    return CombatStrength(enemy.damage, enemy.hp, enemy.range);
}

float DataEnemy::GetEc(const std::vector<CharacterType>& typeList) const {
    // An empty list gives 0.
    float strongest = 0;
    for (const auto type : typeList) strongest = std::max(strongest, GetEc(type));
    return strongest;
}

}  // namespace game
