#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/owed_reward.h"
#include "app/singleton.h"
#include "data/rewards/items_in_game.h"

namespace game {

struct LootPack;

/// The pack of a player level, already rolled.
struct LevelReward {
    int level = 0;
    /// Null for a level whose kind of pack does not exist.
    const LootPack* pack = nullptr;
    std::vector<ItemsInGame> items;
    OwedReward owed;
};

/// Rolls each level's pack the moment the level is reached, and owes it from then on, so that the player has it even
/// if its popup never opens or never closes. Every scene with an experience bar needs one.
class LevelRewards final : public MonoSingleton<LevelRewards> {
public:
    /// The oldest reward that no popup has taken yet.
    std::optional<LevelReward> TakeNext();

    void Initiate() override;

private:
    void Earn(int level);

    std::deque<LevelReward> waiting_;
};

}  // namespace game
