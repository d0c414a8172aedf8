/*
 * Shows one loot slot as a box on the home page and turns taps into steps for its pack.
 * InitiateData finds the pack and RefreshUI draws its stage: a transport runs a countdown that
 * ends in Arrive, and a finished pack jumps now and then. Transport and skip taps go through
 * popupBoxInfo, whose callbacks run later, when the slot may have changed, so the slot is checked
 * again before anything is paid or started. The tutorial steps take shorter paths of their own.
 */
#include "home/loot/ui_box_item.h"

#include "app/time_manager.h"
#include "data/rewards/login_rewards.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/particles.h"
#include "home/loot/loot_slots.h"
#include "home/loot/loot_tutorial.h"
#include "home/loot/ui_boxes_info.h"
#include "services/analytics_controller.h"
#include "services/payment.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"
#include "ui/localization/ui_localize.h"

namespace game {

using Constant::LootStage;

namespace {

constexpr float kArrivalSeconds = 1.75f, kArrivalScale = 3;

int GemsToOpen(TimeSpan left) {
    // Fractions of a second are dropped, so 90.7 seconds are priced as 90.
    return Table<DailyRewardVisualConfig>().GetGemOpenNow(static_cast<int>(TotalSeconds(left)));
}

}  // namespace

void UIBoxItem::InitiateData(const LootSaveData* slot) {
    if (slot && !slot->IsEmpty()) Log::Info("Loot: {}", NameOf(slot->type));
    lootPack_ = slot ? PackOf(slot->type) : nullptr;
    if (!lootPack_) return IsEmpty(true);
    index_ = slot->index;
    RefreshUI();
}

// This sets the state and does not ask for it. Going empty also ends the countdown and the jumps,
// which would otherwise run on for a pack that has gone.
void UIBoxItem::IsEmpty(bool empty) {
    cgvEmpty->SetShown(empty);
    cgvNormal->SetShown(!empty);
    cgvOpen->SetShown(!empty);
    if (!empty) return;
    countdown_.Stop();
    jump_.Cancel();
}

void UIBoxItem::RefreshUI() {
    if (!lootPack_) return;
    LootSaveData& slot = LootSlots::At(index_);
    UILocalize::Tie(*txtBoxName, lootPack_->lootName);
    imgLootIcon->SetPicture(lootPack_->sprIconClose);
    imgLootOpenIcon->SetPicture(lootPack_->sprIconClose);
    cgvEmpty->SetShown(false);
    cgvNormal->SetShown(slot.stage != LootStage::Done);
    cgvOpen->SetShown(slot.stage == LootStage::Done);
    cgvCooldown->SetShown(slot.stage == LootStage::Transporting);
    countdown_.Stop();

    // The slot is a reference into the save, so the exchange marks the pack as seen there, and
    // later refreshes do not play its arrival again.
    if (!std::exchange(slot.isInitiate, true)) PlayArrival();
    // This has to follow PlayArrival, which sets isArriving_. The waiting group stays hidden until
    // the chest has landed.
    cgvWaiting->SetShown(LootSlots::IsWaiting(slot) && !isArriving_);
    switch (slot.stage) {
        case LootStage::Transporting: return ShowCooldown();
        case LootStage::Done: return ShowReady();
        default: return ShowWaiting();
    }
}

void UIBoxItem::ShowWaiting() {
    txtTimeWaiting->SetText(TimeManager::ShowHourMinuteTime(lootPack_->timeToOpen));
    // A waiting pack is priced for its whole transport. OnClick_Transport falls back on this price
    // when no transport can start.
    gemOpenNow_ = GemsToOpen(std::chrono::minutes(lootPack_->timeToOpen));
    // The tutorial is not pointed at a chest in flight. The refresh on landing makes the offer.
    if (!isArriving_) LootTutorial::Offer(&node(), HomeStep::PickLoot);
}

void UIBoxItem::ShowCooldown() {
    // The price is set on a refresh and not on each tick, so the label and the popup show the same
    // number.
    gemOpenNow_ = GemsToOpen(LootSlots::TimeLeft(index_));
    txtGem->SetNumber(gemOpenNow_);
    const auto show = [this](ClockFace left) {
        // 1 hour and 5 minutes read "01h05m"; 5 minutes and 7 seconds read "05m7s".
        txtTimeRemain->SetText(left.hours > 0 ? fmt::format("{:02}h{:02}m", left.hours, left.minutes)
                                              : fmt::format("{:02}m{}s", left.minutes, left.seconds));
    };
    countdown_.Start(
        *this, [this] { return LootSlots::TimeLeft(index_); }, show, [this] { LootSlots::Arrive(index_); });
}

void UIBoxItem::ShowReady() {
    // A popup still open for this box would be offering a transport or a skip that no longer
    // applies.
    popupBoxInfo->Withdraw(*this);
    // A jump already pending is kept, so refreshes neither put it off nor start a second chain.
    if (!jump_.IsPending()) JumpLater();
    LootTutorial::Offer(&cgvOpen->node(), HomeStep::OpenLoot);
}

void UIBoxItem::JumpLater() {
    jump_ = After(*this, CosmeticRandom().Range(5.f, 10.f), [this] {
        PunchPosition(imgLootOpenIcon->node(), {0, 50}, 0.3f);
        // Each jump plans the next one, 5 to 10 seconds ahead, until jump_ is cancelled.
        JumpLater();
    });
}

void UIBoxItem::PlayArrival() {
    // A second flight would take the chest's place in mid-air for its resting place and leave it
    // there.
    if (std::exchange(isArriving_, true)) return;
    Node& chest = imgLootIcon->node();
    const Vec2 rest = chest.position;
    // The chest gets a canvas of its own for the flight, with its own drawing order, and loses it
    // on landing.
    chest.Add<Canvas>(arrivalOrder);
    chest.SetWorldPosition({0, 0});
    chest.scale = Vec2{kArrivalScale};
    ScaleTo(chest, 1, kArrivalSeconds);
    MoveTo(chest, rest, kArrivalSeconds).Ease(Ease::InCubic).OnComplete(*this, [this] {
        isArriving_ = false;
        imgLootIcon->node().Require<Canvas>().Remove();
        PunchScale(imgLootIcon->node(), Vec2{0.25f}, 0.2f, 2);
        fxLanding->Play();
        // Draws what was held back during the flight: the waiting group and the tutorial's offer.
        RefreshUI();
    });
}

void UIBoxItem::OnClick_Transport() {
    if (!lootPack_) return;
    const bool taught = LootTutorial::IsAt(HomeStep::PickLoot);
    // When no transport can start, the tap offers the skip for gems. The tutorial goes on
    // regardless, because its pack arrives without a journey.
    if (!taught && !LootSlots::All().CanTransport()) {
        Log::Info("Can't Transport");
        return OnClick_Skip();
    }
    if (!LootSlots::IsWaiting(LootSlots::At(index_))) return;

    LootTutorial::Advance(HomeStep::PickLoot);
    popupBoxInfo->ShowInfo({txtBoxName->text(),
                            lootPack_->sprIconClose,
                            taught ? Localization::Get("lb_open") : txtTimeWaiting->text(),
                            LootStage::CanTransport,
                            {*this, &UIBoxItem::StartTransport}});
}

void UIBoxItem::StartTransport() {
    if (!LootTutorial::IsAt(HomeStep::StartTransport)) return LootSlots::StartTransport(index_);
    // The step advances before the pack arrives, because the redraw that follows offers the
    // OpenLoot target, and an offer counts only while its step is current.
    LootTutorial::Advance(HomeStep::StartTransport);
    LootSlots::Arrive(index_);
}

void UIBoxItem::OnClick_Skip() {
    if (!lootPack_) return;
    Log::Info("gemOpenNow:{}", gemOpenNow_);
    // The price is copied into the callback, so the player pays what the popup showed even if
    // gemOpenNow_ changes meanwhile.
    popupBoxInfo->ShowInfo({txtBoxName->text(),
                            lootPack_->sprIconClose,
                            std::to_string(gemOpenNow_),
                            LootStage::Transporting,
                            {*this, [this, gems = gemOpenNow_] { OpenNow(gems); }}});
}

void UIBoxItem::OpenNow(int gems) {
    const LootSaveData& slot = LootSlots::At(index_);
    // The pack may have arrived while the popup was open, and paying would then buy nothing.
    if (slot.IsEmpty() || slot.stage == LootStage::Done) return;
    if (!Pay(CurrencyType::Gem, gems)) return Log::Info("OnClickSkip false");
    // MarkArrived saves without a redraw, which waits for Announce below.
    LootSlots::MarkArrived(index_);
    Log::Info("done");
    Analytics().LogEventOpenLootScreenHome("BY_GEM");
    LootSlots::Announce();
    Analytics().LogUseGem(Constant::ReasonUseGem::Skip_Loot);
}

void UIBoxItem::OnClick_Open() {
    if (!LootTutorial::IsAt(HomeStep::OpenLoot)) return LootSlots::Open(index_, lootPack_);
    // Advanced first, since opening the popup offers the ClaimLoot step.
    LootTutorial::Advance(HomeStep::OpenLoot);
    // This pack sets the contents, while the slot's own pack is the one removed. It lives only
    // until this method returns, so OpenLootBox must take what it needs during Init and keep no
    // pointer to it.
    const LootPack tutorialPack{.isTutorialLoot = true};
    LootSlots::Open(index_, &tutorialPack);
}

void UIBoxItem::OnBtnHouseClick() {
    Sounds().PlaySound(Constant::transporting);
}

}  // namespace game
