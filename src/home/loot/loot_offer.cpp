/*
 * Writes a pack's price to a label, or a countdown while the free pack isn't ready. The wait runs
 * from the saved time of the last free pack, which is read again whenever the time left is asked
 * for.
 */
#include "home/loot/loot_offer.h"

#include "app/library/waits.h"
#include "data/data_manager.h"
#include "data/rewards/loot_pack.h"
#include "engine/ui/label.h"
#include "ui/localization/localization.h"

namespace game {

using Constant::LootType;

void LootOffer::Show(const LootPack& pack, Label& price, int waitMinutes, Callback<> ready) {
    const bool free = pack.type == LootType::Common;
    price.SetText(free ? Localization::Get("lb_free") : std::to_string(pack.cost));
    // An earlier countdown has to stop first, or it would go on writing over the new price.
    countdown_.Stop();
    isWaiting_ = free && TimeToFreePack(waitMinutes) > TimeSpan::zero();
    if (!isWaiting_) return;

    const auto show = [&price](ClockFace left) {
        price.SetText(fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds));
    };
    const auto finish = [this, &price, ready] {
        // Cleared before the callback, so that IsWaiting is already false inside it.
        isWaiting_ = false;
        price.SetText(Localization::Get("lb_free"));
        ready();
    };
    countdown_.Start(
        price, [waitMinutes] { return TimeToFreePack(waitMinutes); }, show, finish);
}

TimeSpan LootOffer::TimeToFreePack(int waitMinutes) {
    const DateTime taken = DataManager::LastTimeOpenCommonLoot(), cut = Waits::CutStart(taken);
    if (cut != taken) DataManager::SetLastTimeOpenCommonLoot(cut);
    // With a wait of 5 minutes, a pack taken at 10:00 leaves 2 minutes at 10:03 and minus 2 at
    // 10:07.
    return cut + std::chrono::minutes(waitMinutes) - DateTime::Now();
}

const std::string& LootOffer::IconOf(const LootPack& pack, const Icons& icons) {
    return icons[pack.type == LootType::Common ? 0 : pack.type == LootType::Rare ? 1 : 2];
}

}  // namespace game
