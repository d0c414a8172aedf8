#pragma once

#include <string>

#include "app/prelude.h"
#include "data/modules/data_loot.h"
#include "data/rewards/loot_pack.h"

namespace game {

/// Null for an empty slot's kind, and for one that the table lacks.
const LootPack* PackOf(Constant::LootType type);
/// "80~130" and "x5~10".
std::string GoldRangeText(const LootPack& pack);
std::string ExpRangeText(const LootPack& pack);

/// What can be done with a loot slot. The home page's boxes and the transport page both act through these, and redraw
/// on the TransportLootMessage that every change raises, so neither can act on what the other has already changed.
namespace LootSlots {

LootSave& All();
LootSaveData& At(int index);
bool IsWaiting(const LootSaveData& slot);

/// Negative once the pack is due. A device clock that was set back never makes it longer than the whole transport.
TimeSpan TimeLeft(int index);

void StartTransport(int index);
void Arrive(int index);
/// Saves the pack as arrived without telling the views, which Arrive also does. False when nothing is on its way.
bool MarkArrived(int index);
/// Tells both views that the slots have changed.
void Announce();
/// False, and free, when the pack has already arrived or the gems are lacking.
bool ArriveForGems(int index, int gems);
/// Moves an arrived pack out of its slot and into the opening popup, as `pack`.
void Open(int index, const LootPack* pack);

}  // namespace LootSlots

}  // namespace game
