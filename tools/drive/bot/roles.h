#pragma once

#include "data/modules/data_solider.h"

namespace drive {

/// What a bot uses a kind of soldier for.
enum class Role { Melee, Ranged, Support };

inline Role RoleOf(game::CharacterType kind) {
    const auto& row = game::Data<game::DataSolider>().GetDataConfig(kind);
    if (row.characterclass == game::ClassType::Support) return Role::Support;
    return row.range > 1 ? Role::Ranged : Role::Melee;
}

}  // namespace drive
