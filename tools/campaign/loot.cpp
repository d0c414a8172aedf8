/*
 * Keeps the chest slots moving: arrived chests are opened, the best waiting one is sent for, and
 * gems are spent only when no slot is free. Each step reads the slots from the game's data again,
 * so it sees what the step before it achieved.
 */
#include "campaign/loot.h"

#include <fmt/core.h>

#include <algorithm>

#include "campaign/hands.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_loot.h"
#include "data/rows.h"
#include "home/loot/loot_slots.h"

namespace campaign {

using namespace game;
using Constant::LootStage;

namespace {

/// Gems up to this many are kept for the gold mine.
constexpr int kGemsKept = 100;

void TapBox(Hands& hands, const LootSaveData& slot) {
    hands.Tap(fmt::format("Box{}", slot.index));
}

const LootSaveData* SlotAt(LootStage stage) {
    return FindRow(LootSlots::All().GetDataList(), &LootSaveData::stage, stage);
}

void OpenArrived(Hands& hands) {
    for (const LootSaveData& slot : LootSlots::All().GetDataList()) {
        if (slot.stage != LootStage::Done) continue;
        TapBox(hands, slot);
        // The reward's popups must be gone before the next box is tapped.
        hands.Settle();
    }
}

void SendForBest(Hands& hands) {
    const LootSaveData* best = nullptr;
    for (const LootSaveData& slot : LootSlots::All().GetDataList()) {
        // The comparison is strict, so among chests of the same type the first slot wins.
        if (!slot.IsEmpty() && LootSlots::IsWaiting(slot) && (!best || slot.type > best->type)) best = &slot;
    }
    if (!best || !LootSlots::All().CanTransport()) return;
    TapBox(hands, *best);
    hands.Tap("buttonStartCooldown");
}

void Hurry(Hands& hands) {
    const LootSaveData* travelling = SlotAt(LootStage::Transporting);
    if (!travelling || !Data<DataCurrency>().HasCurrency(CurrencyType::Gem, kGemsKept)) return;
    TapBox(hands, *travelling);
    // The offer is withdrawn when the chest arrives by itself meanwhile.
    hands.TryTap("buttonOpenNow");
    // Gives the game a second to act on the tap before the slots are read again.
    hands.Wait(1);
}

}  // namespace

bool HasFreeLootSlot() {
    return std::ranges::any_of(LootSlots::All().GetDataList(), &LootSaveData::IsEmpty);
}

void TendLoot(Hands& hands) {
    OpenArrived(hands);
    SendForBest(hands);
    // A free slot already has room for the next battle's chest, so no gems are spent.
    if (HasFreeLootSlot()) return;
    Hurry(hands);
    // A chest that was hurried along is opened like any other, and its departure lets the next one
    // be sent for.
    OpenArrived(hands);
    SendForBest(hands);
}

}  // namespace campaign
