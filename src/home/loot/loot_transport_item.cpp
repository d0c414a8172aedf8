/*
 * Shows one loot slot as empty, waiting or a cart, and passes taps on to LootSlots. Init finds the
 * pack for the slot and RefreshUI chooses the state; a cart on its way also runs a countdown that
 * ends in LootSlots::Arrive. The tap handlers do not redraw anything themselves: the change raises
 * a message, and the panel answers it by calling Init again.
 */
#include "home/loot/loot_transport_item.h"

#include "app/time_manager.h"
#include "data/rewards/reward_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "home/loot/background_scroll.h"
#include "home/loot/loot_slots.h"
#include "sound/sound_controller.h"
#include "ui/framework/notify.h"

namespace game {

namespace {
constexpr float kDoubleTapSeconds = 0.4f;
}

void LootTransportItem::FirstFrame() {
    btOpen->onClick.Add(*this, &LootTransportItem::OnClickOpen);
    btBgOpen->onClick.Add(*this, &LootTransportItem::OnClickOpen);
    btSkip->onClick.Add(*this, &LootTransportItem::OnClickSkip);
    btTransport->onClick.Add(*this, &LootTransportItem::OnClickTransport);
    btnHouse->onClick.Add(*this, &LootTransportItem::OnBtnHouseClick);
}

void LootTransportItem::Init(int index, const LootSaveData* data) {
    index_ = index;
    // The save counts slots from 0 and the player from 1. All three labels are set, so the number
    // is right in whichever state is shown.
    for (const auto& label : {txtSlotEmpty, txtSlotNormal, txtSlotTransporting}) label->SetNumber(index + 1);
    // A kind that the table lacks also gives null, so its slot is drawn as empty.
    lootPack_ = data ? PackOf(data->type) : nullptr;
    RefreshUI();
}

void LootTransportItem::RefreshUI() {
    const bool waiting = lootPack_ && LootSlots::IsWaiting(LootSlots::At(index_));
    tfEmpty->SetActive(!lootPack_);
    tfNormal->SetActive(waiting);
    tfTransporting->SetActive(lootPack_ && !waiting);
    notify->SetNotify(false);
    // Stopped before a state is chosen, so that a countdown from the last state cannot call Arrive
    // on a slot that has changed since. ShowCart starts a new one if it is needed.
    countdown_.Stop();

    if (waiting) return ShowWaiting();
    if (lootPack_) ShowCart(LootSlots::At(index_).stage == Constant::LootStage::Done);
}

void LootTransportItem::ShowWaiting() {
    txtGold->SetText(GoldRangeText(*lootPack_));
    txtBp->SetText(ExpRangeText(*lootPack_));
    txtTime->SetText(TimeManager::ShowHourMinuteTime(lootPack_->timeToOpen));
    imgLoot->SetPicture(Table<RewardDatabase>().GetSpriteLoot(lootPack_->type));
    imgBgLoot->SetPicture(Table<RewardDatabase>().GetBgSpriteLoot(lootPack_->type));

    const int freeHorses = LootSlots::All().GetNumberHorseRemain();
    // Two free horses read "2/1". With none, the zero is red, the button is dead and the badge is
    // off.
    txtHorseRemain->SetText(freeHorses > 0 ? fmt::format("{}/1", freeHorses) : "<color=red>0</color>/1");
    btTransport->interactable = freeHorses > 0;
    notify->SetNotify(freeHorses > 0, "1");
}

void LootTransportItem::ShowCart(bool arrived) {
    horse->SetSkin(NameOf(lootPack_->type));
    btOpen->node().SetActive(arrived);
    btBgOpen->node().SetActive(arrived);
    btSkip->node().SetActive(!arrived);
    txtTimeTransporting->node().parent()->SetActive(!arrived);
    backgroundScroll->PlayScroll(!arrived);
    // The animation is started only when the gait changes. Refreshes come with every change to any
    // slot, and would otherwise send the horse back to the start of its loop.
    if (const char* gait = arrived ? "idle" : "walk"; horse->animation() != gait) horse->Play(gait, Playback::Loop);
    if (arrived) return notify->SetNotify(true, "1");

    txtCostSkip->SetNumber(lootPack_->gemToSkip);
    const auto show = [this](ClockFace left) {
        // 1 hour and 5 minutes read "01h:05m", and 5 minutes alone "05m".
        txtTimeTransporting->SetText(left.hours > 0 ? fmt::format("{:02}h:{:02}m", left.hours, left.minutes)
                                                    : fmt::format("{:02}m", left.minutes));
    };
    countdown_.Start(
        *this, [this] { return LootSlots::TimeLeft(index_); }, show, [this] { LootSlots::Arrive(index_); });
}

void LootTransportItem::OnClickTransport() {
    // LootSlots::StartTransport checks the slot but not the horses, so they have to be counted
    // here.
    if (LootSlots::All().GetNumberHorseRemain() <= 0) return;
    // The timer has nothing to do when it ends. OnClickSkip only asks whether it is still pending,
    // and ignores taps for those 0.4 seconds.
    justSetOff_ = After(*this, kDoubleTapSeconds, [] {});
    LootSlots::StartTransport(index_);
}

void LootTransportItem::OnClickSkip() {
    if (lootPack_ && !justSetOff_.IsPending()) LootSlots::ArriveForGems(index_, lootPack_->gemToSkip);
}

void LootTransportItem::OnClickOpen() {
    // No test is needed here: LootSlots::Open checks the stage, and a null pack opens no popup and
    // so empties no slot.
    LootSlots::Open(index_, lootPack_);
}

void LootTransportItem::OnBtnHouseClick() {
    Sounds().PlaySound(Constant::transporting);
}

}  // namespace game
