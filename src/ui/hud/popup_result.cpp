/*
 * Runs the end of a battle as two routines. Open resets the popup and starts Appear, which waits,
 * plays the banner in and only then unlocks the continue button; the first press starts Leave,
 * which plays everything out and goes home. ShowReward works beside them: it writes the reward to
 * the player's record and lights the matching panel. A soldier's reward is also held in
 * soldierReward_ until the first of a save, Leave or the popup's destruction grants it.
 */
#include "ui/hud/popup_result.h"

#include "app/library/colored_text.h"
#include "data/data_manager.h"
#include "data/modules/data_player.h"
#include "data/rewards/reward_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "sound/sound_controller.h"
#include "ui/hud/popup_pause.h"
#include "ui/localization/localization.h"
#include "ui/registry/stacking.h"

namespace game {

namespace {

using Constant::ItemType;

constexpr float kCoverSeconds = 0.75f, kCoverAlpha = 0.9f, kFaintAlpha = 0.1f;
constexpr float kRewardSeconds = 0.5f, kTextInSeconds = 0.3f, kTextOutSeconds = 0.2f;
/// The banner's ribbon has unrolled by then.
constexpr float kTitleDelay = 0.4f;
constexpr float kBannerAlone = 230, kBannerOverReward = 490;

std::string Times(int amount) {
    return fmt::format("x{}", amount);
}

}  // namespace

void PopupResult::Created() {
    if (!canvasGroup) canvasGroup = node().Require<CanvasGroup>();
    btnConinute->onClick.Add(*this, &PopupResult::OnbtnContinuteClick);
    // The save that records the stage as won must hold its reward too.
    DataManager::Instance().beforeSave.Add(*this, &PopupResult::GrantSoldierReward);
}

void PopupResult::ShowWin(float delaytime) {
    Open(true, delaytime);
}

void PopupResult::ShowFail(float delaytime) {
    Open(false, delaytime);
}

// This must run before ShowReward, because it lowers the banner again and switches off the panels
// that ShowReward lights.
void PopupResult::Open(bool won, float delay) {
    node().SetActive(true);
    // The node is active from the start of the delay, so the canvas group keeps it out of sight
    // until Appear shows it.
    canvasGroup->SetShown(false);
    tfBanner->position.y = kBannerAlone;
    txtTouchToContinue->color.a = kFaintAlpha;
    btnConinute->interactable = false;
    isClicked_ = false;
    for (Node& panel : {tfRewardGold, tfRewardLoot, tfRewardSoldier, objCelebration}) panel.SetActive(false);
    StartRoutine(Appear(won, delay));
}

Routine PopupResult::Appear(bool won, float delay) {
    co_await RealSeconds(delay);
    imgCover->color.a = 0;
    Fade(imgCover, kCoverAlpha, kCoverSeconds);
    canvasGroup->SetShown(true);
    Sounds().PlaySound(won ? Constant::win : Constant::lose);

    objCelebration->SetActive(won);
    txtTitle->SetText(Localization::Get(won ? "lb_victory" : "lb_defeat"));
    txtTitle->color.a = 0;
    Fade(txtTitle, 1, kTextInSeconds).Delay(kTitleDelay);
    PopIn(tfReward, 0, kRewardSeconds).Delay(kTitleDelay);
    animation->SetRig(won ? dataWin : dataFail, "1");
    animation->Play("pop_in");
    // The button stays locked until the banner has finished its entry, so Leave cannot start
    // pop_out in the middle of pop_in.
    co_await Seconds(animation->Duration("pop_in"));

    animation->Play("idle", Playback::Loop);
    btnConinute->interactable = true;
    Fade(txtTouchToContinue, 1, kTextInSeconds);
}

void PopupResult::ShowReward(const ItemsInGame& itemsInGame) {
    const ItemType kind = itemsInGame.itemType;
    Data<DataPlayer>().DataSave().battleData = {
        .isClaim = false, .itemType = kind, .characterType = itemsInGame.characterType, .value = itemsInGame.amount};

    // Gems and experience have no panel: they fly into their counters at home.
    const bool hasPanel = itemsInGame.isSoldier || (kind != ItemType::Gem && kind != ItemType::ExpPlayer);
    if (hasPanel) tfBanner->position.y = kBannerOverReward;
    // The soldier flag is tested before the kind, so it decides the panel whatever the kind says.
    if (itemsInGame.isSoldier) {
        soldierReward_ = itemsInGame;
        ShowSoldier(itemsInGame);
    } else if (kind == ItemType::Gold) {
        tfRewardGold->SetActive(true);
        txtRewardGold->SetText(Times(itemsInGame.amount));
    } else if (kind >= ItemType::CommonLoot && kind <= ItemType::MythLoot) {
        // Turns an item kind into a loot type by its distance from CommonLoot: CommonLoot itself
        // gives 0 and the next kind 1. This relies on the loot kinds being consecutive and in the
        // same order in both enums.
        const auto loot =
            static_cast<Constant::LootType>(static_cast<int>(kind) - static_cast<int>(ItemType::CommonLoot));
        tfRewardLoot->SetActive(true);
        imgRewardLoot->SetPicture(Table<RewardDatabase>().GetSpriteLoot(loot));
    }
}

void PopupResult::ShowSoldier(const ItemsInGame& reward) {
    tfRewardSoldier->SetActive(true);
    txtRewardSoldier->SetText(Times(reward.amount));
    const std::string rig = Table<RewardDatabase>().GetSkeletonDataAsset(reward.characterType);
    // Without a rig the panel and its amount still show; only the figure is left out.
    if (rig.empty()) {
        const auto complaint = fmt::format(" Can't GetSkeletonDataAsset {}", NameOf(reward.characterType));
        return Log::Error("{}", Utilities::StringColor(Constant::ColorString::red, complaint));
    }
    animSoldier->SetRig(rig, "1");
    animSoldier->Play("idle", Playback::Loop);
}

void PopupResult::GrantSoldierReward() {
    // The reward is taken out of the field before it is claimed, so later calls, or one made by a
    // save during the claim, find nothing and cannot grant it twice.
    const auto reward = std::exchange(soldierReward_, std::nullopt);
    if (reward) reward->Claim();
}

void PopupResult::OnbtnContinuteClick() {
    // The flag is set and tested in one go, so a second press cannot start Leave again.
    if (std::exchange(isClicked_, true)) return;
    StartRoutine(Leave());
}

Routine PopupResult::Leave() {
    KillTweens(*txtTouchToContinue);
    Fade(txtTouchToContinue, 0, kTextOutSeconds);
    Fade(txtTitle, 0, kTextOutSeconds);
    Fade(imgCover, kFaintAlpha, kCoverSeconds);
    objCelebration->SetActive(false);
    animation->Play("pop_out");
    GrantSoldierReward();
    // The pop-in may still be running and would pull against the shrinking.
    KillTweens(*tfReward);
    tfReward->scale = Vec2{1};
    ScaleTo(tfReward, 0, kRewardSeconds).Ease(Ease::OutBack).Unscaled();
    co_await Seconds(animation->Duration("pop_out"));
    LeaveBattle();
}

}  // namespace game
