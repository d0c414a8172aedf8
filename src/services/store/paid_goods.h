#pragma once

#include <vector>

#include "app/prelude.h"
#include "data/rewards/items_in_game.h"

/// What the player has paid for and not yet received. The list is saved, so each item is credited exactly once: by the
/// popup that shows it, or else as soon as no popup does, in this run or the next.
namespace game::PaidGoods {

/// Saves the whole game.
void Owe(const std::vector<ItemsInGame>& items);
/// A loot pack as an item. Delivering it rolls the pack and credits what it holds.
ItemsInGame LootItem(Constant::LootType type);

/// Leaves the delivery to this popup, for as long as its node is active.
void HoldFor(const Component& popup);
/// Credits the item if it is still owed. The amount is the one after any doubling.
void Deliver(const ItemsInGame& item);
/// The same for a loot pack that was already rolled, to be shown.
void DeliverAs(const ItemsInGame& item, const std::vector<ItemsInGame>& contents);

void DeliverAll();
void DeliverUnlessHeld();

}  // namespace game::PaidGoods
