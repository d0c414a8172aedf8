/*
 * Routes a reward by isSoldier alone: a soldier item goes to DataSolider and its itemType is
 * ignored, while others go to RewardDatabase.
 */
#include "data/rewards/items_in_game.h"

#include "data/modules/data_solider.h"
#include "data/rewards/reward_tables.h"

namespace game {

void ItemsInGame::Claim() const {
    if (isSoldier) {
        Data<DataSolider>().AddExp(characterType, amount);
    } else {
        RewardDatabase::Claim(itemType, amount);
    }
}

}  // namespace game
