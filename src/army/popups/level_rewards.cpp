/*
 * Turns each level-up event into a queued reward, which popups then take one at a time, oldest
 * first. The items are rolled once, on the event.
 */
#include "army/popups/level_rewards.h"

#include "app/observer.h"
#include "data/rewards/loot_pack.h"
#include "data/tables/player_tables.h"

namespace game {

void LevelRewards::Initiate() {
    Observer::Instance().AddListener<int>(ObserverKey::UPGRADE_PLAYER_LEVEL, *this, &LevelRewards::Earn);
}

void LevelRewards::Earn(int level) {
    const auto kind = Table<PlayerLevelDatabase>().GetPlayerLevelData(level).lootReward;
    const LootPack* pack = Table<LootShopDatabase>().GetLootPack(kind);
    // Without a pack the list is empty, but the level is still queued and can be announced.
    const auto items = pack ? pack->GetItemsResult() : std::vector<ItemsInGame>{};
    // The claim holds its own copy of the rolled items, so it grants exactly those shown.
    waiting_.push_back({level, pack, items, OwedReward([items] {
                            for (const auto& item : items) item.Claim();
                        })});
}

std::optional<LevelReward> LevelRewards::TakeNext() {
    if (waiting_.empty()) return std::nullopt;
    LevelReward next = std::move(waiting_.front());
    waiting_.pop_front();
    return next;
}

}  // namespace game
