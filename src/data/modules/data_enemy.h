#pragma once

#include <vector>

#include "data/base_data.h"
#include "data/tables/battle_tables.h"

namespace game {

/// Serves the enemy table. It saves nothing.
class DataEnemy final : public BaseData {
public:
    static constexpr std::string_view kName = "DataEnemy";
    DataEnemy() : BaseData(kName) {}

    const EnemyConfig& DataConfig() const { return Table<EnemyConfig>(); }
    int EnemyCount() const;
    const EnemyConfigData& GetDataConfig(CharacterType type) const;
    /// The combat strength of one kind, or of the strongest of several.
    float GetEc(CharacterType type) const;
    float GetEc(const std::vector<CharacterType>& typeList) const;

    void LoadDataOnline() override { isLoadDataDone = true; }
};

}  // namespace game
