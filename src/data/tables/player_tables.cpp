/*
 * Turns a level counted from 1 into a row position counted from 0.
 */
#include "data/tables/player_tables.h"

#include "data/rows.h"

namespace game {

const PlayerLevelData& PlayerLevelDatabase::GetPlayerLevelData(int level) const {
    return NearestRow(PlayerLevelDatas, level - 1);
}

}  // namespace game
