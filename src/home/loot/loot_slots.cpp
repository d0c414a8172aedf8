/*
 * Moves packs through their stages in the save: a waiting one sets off with an end time, becomes
 * Done when it is due or paid for, and leaves its slot when opened. The stage is checked before
 * such a step is written, so a repeated tap, or one from the other page, changes nothing.
 * MarkArrived leaves the announcement to its caller.
 */
#include "home/loot/loot_slots.h"

#include "app/library/waits.h"
#include "app/messages.h"
#include "home/loot/open_loot_box.h"
#include "services/payment.h"

namespace game {

using Constant::LootStage;

const LootPack* PackOf(Constant::LootType type) {
    return type == Constant::LootType::None ? nullptr : Table<LootShopDatabase>().GetLootPack(type);
}

std::string GoldRangeText(const LootPack& pack) {
    return fmt::format("{}~{}", pack.goldMin, pack.goldMax);
}

std::string ExpRangeText(const LootPack& pack) {
    return fmt::format("x{}~{}", pack.ExpSoldierMin(), pack.ExpSoldierMax());
}

namespace LootSlots {

namespace {

TimeSpan TransportTime(const LootSaveData& slot) {
    const LootPack* pack = PackOf(slot.type);
    // A type without a pack counts as zero minutes, so it would be due as soon as it set off.
    return std::chrono::minutes(pack ? pack->timeToOpen : 0);
}

}  // namespace

void Announce() {
    GameUtils::RaiseMessage(HomeMessages::TransportLootMessage{});
}

LootSave& All() {
    return Data<DataLoot>().DataSave();
}

LootSaveData& At(int index) {
    return All().GetDataList().at(index);
}

bool IsWaiting(const LootSaveData& slot) {
    return !slot.IsEmpty() && (slot.stage == LootStage::None || slot.stage == LootStage::CanTransport);
}

TimeSpan TimeLeft(int index) {
    const LootSaveData& slot = At(index);
    // A 60-minute transport that seems to have 180 minutes left, because the clock went back, is
    // cut to 60. The cut end is saved, so the next call starts from it.
    const DateTime cut = Waits::CutEnd(slot.timeRemaining, TransportTime(slot));
    if (cut != slot.timeRemaining) Data<DataLoot>().UpdateTimeRemaining(index, cut, slot.stage);
    return cut - DateTime::Now();
}

void StartTransport(int index) {
    if (!IsWaiting(At(index))) return;
    Data<DataLoot>().UpdateTimeRemaining(index, DateTime::Now() + TransportTime(At(index)), LootStage::Transporting);
    Announce();
}

void Arrive(int index) {
    if (MarkArrived(index)) Announce();
}

bool MarkArrived(int index) {
    if (At(index).IsEmpty() || At(index).stage == LootStage::Done) return false;
    Data<DataLoot>().UpdateTimeRemaining(index, DateTime::Now(), LootStage::Done);
    return true;
}

bool ArriveForGems(int index, int gems) {
    if (At(index).IsEmpty() || At(index).stage == LootStage::Done) return false;
    // Payment is the last thing that can refuse, so no gems are taken for a pack that has already
    // arrived.
    if (!Pay(CurrencyType::Gem, gems, Constant::ReasonUseGem::Skip_Loot)) return false;
    Arrive(index);
    return true;
}

void Open(int index, const LootPack* pack) {
    // The popup has to open before the slot is emptied. If it does not, the pack stays where it
    // is.
    if (At(index).stage != LootStage::Done || !OpenLootBox::Open(pack)) return;
    Data<DataLoot>().RemoveLoot(index);
    Announce();
}

}  // namespace LootSlots

}  // namespace game
