/*
 * Runs a chest opening from the roll to the claim. Init stores the prizes, deals one hidden card
 * for each and starts Intro, which makes the first call to OnClickOpenLoot; taps then turn the
 * other cards until ShowResult lays them all out with the claim button. Both the claim and the
 * despawn call Grant and ReleaseWithheld, so a second call of either must have no effect.
 */
#include "home/loot/open_loot_box.h"

#include "app/pooling/pool_controller.h"
#include "data/modules/data_solider.h"
#include "data/rewards/loot_pack.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "home/loot/loot_tutorial.h"
#include "home/loot/reward_loot_item.h"
#include "sound/sound_controller.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"
#include "ui/rewards/currency_effect.h"

namespace game {

namespace {

constexpr float kGrowSeconds = 0.3f, kFirstItemDelay = 0.3f, kClaimDelay = 1;
constexpr float kSummaryCardScale = 0.7f;

}  // namespace

bool OpenLootBox::Open(const LootPack* pack) {
    auto* popup = pack ? UIManager::Instance().ShowPopup<OpenLootBox>() : nullptr;
    if (popup) popup->Init(pack);
    return popup != nullptr;
}

bool OpenLootBox::OpenGranted(const LootPack* pack) {
    if (!pack) return false;
    // Rolled once, and the same result is both granted and shown. A second roll would show the
    // player other items than those received.
    const auto roll = pack->GetItemsResult();
    const OwedReward grant([roll] {
        for (const auto& item : roll) item.Claim();
    });
    auto* popup = UIManager::Instance().ShowPopup<OpenLootBox>();
    // Filled before the grant, so that its cards still know which soldiers are new.
    if (popup) popup->Init(pack, roll, grant);
    // This runs even when no popup came up. The false returned below then means that nothing is
    // shown, not that nothing was given.
    grant.Grant();
    if (!popup) return false;
    for (const auto& item : roll) {
        if (item.isSoldier) continue;
        // Each withheld amount is also noted on the popup, so that exactly the same amounts are
        // released later. Soldiers are left out.
        CurrencyEffect::Withhold(item.itemType, item.amount);
        popup->withheld_.push_back(item);
    }
    return true;
}

void OpenLootBox::Created() {
    UIPopupBase::Created();
    btOpenLoot->onClick.Add(*this, &OpenLootBox::OnClickOpenLoot);
    // Intro moves the chest, so its place in the layout is noted before the first opening, and
    // OnDespawned puts it back.
    posStartLoot_ = skeletonGraphic->node().position;
}

void OpenLootBox::Init(const LootPack* pack) {
    if (!pack) return;
    const auto roll = pack->GetItemsResult();
    Init(pack, roll, OwedReward([roll] {
             for (const auto& item : roll) item.Claim();
         }));
}

void OpenLootBox::Init(const LootPack* pack, std::vector<ItemsInGame> roll, OwedReward owed) {
    if (!pack) return;
    lootType_ = pack->type;
    owed_ = owed;
    resultData_.clear();
    for (const auto& item : roll) {
        // A roll that has already been granted has unlocked its new soldiers, which come without experience.
        const bool isNew = item.isSoldier && (item.amount == 0 || !Data<DataSolider>().IsUnLock(item.characterType));
        // The flag is settled now and kept with the item, because granting the roll changes the
        // answer.
        resultData_.push_back({item, isNew});
    }

    DealCards();
    isShowResult_ = false;
    txtTitle->SetText(Localization::Get(pack->tittle.empty() ? "lb_loot_common" : pack->tittle));
    // Kinds above Myth use Myth's skin.
    skeletonGraphic->SetSkin(NameOf(std::min(lootType_, Constant::LootType::Myth)));
    btnClaimObj->SetActive(false);
    StartRoutine(Intro());
    LootTutorial::Offer(nullptr, HomeStep::ClaimLoot);
}

Routine OpenLootBox::Intro() {
    btOpenLoot->interactable = false;
    skeletonGraphic->Play("idle");
    txtProcess->SetText({});
    onMoment(Moment::Arrives);
    Node& chest = skeletonGraphic->node();
    // A tween left from an earlier opening would fight the growth from zero that starts here.
    KillTweens(chest);
    chest.scale = Vec2{0};
    chest.SetWorldPosition(node().WorldPosition() - Vec2{0, height});
    co_await ScaleTo(chest, 1, kGrowSeconds).Ease(Ease::OutBack);

    onMoment(Moment::Grown);
    skeletonGraphic->Play("open");
    ShowProgress();
    co_await Seconds(kFirstItemDelay);
    onMoment(Moment::Opens);
    OnClickOpenLoot();
    btOpenLoot->interactable = true;
}

void OpenLootBox::OnClickOpenLoot() {
    if (isShowResult_) return;
    // A tap during a reveal only ends it and leaves the card in view. The next tap moves on.
    if (std::exchange(currentItem_, nullptr)) {
        skeletonGraphic->Play("idle", Playback::Loop);
        btOpenLoot->interactable = true;
        return;
    }

    for (const auto& card : rewardLootItems_) card->node().SetActive(false);
    // A reveal that was cut short may still be waiting. Left running, it would clear currentItem_
    // and unlock the button in the middle of the next card.
    StopAllRoutines();
    // With three prizes, three calls turn cards 0, 1 and 2, and the fourth shows the summary. An
    // empty roll goes straight to the summary.
    StartRoutine(revealed_ < std::ssize(resultData_) ? Reveal() : ShowResult());
}

Routine OpenLootBox::Reveal() {
    btOpenLoot->interactable = false;
    skeletonGraphic->Play("tap");
    const Prize prize = resultData_[revealed_];
    // Cards and prizes share their index. The increment comes before ShowProgress, so the first of
    // three cards reads "1/3". While currentItem_ is set, a tap ends this reveal instead of
    // starting another.
    currentItem_ = rewardLootItems_[revealed_++];
    currentItem_->node().SetActive(true);
    currentItem_->OnAppear();
    ShowProgress();
    Sounds().PlaySound(prize.isNew            ? Constant::new_soldier
                       : prize.item.isSoldier ? Constant::openloot_soldier
                                              : Constant::openloot_gold);
    onMoment(prize.isNew ? Moment::NewSoldier : Moment::Item);

    co_await Seconds(skeletonGraphic->Duration("tap"));
    skeletonGraphic->Play("idle", Playback::Loop);
    btOpenLoot->interactable = true;
    currentItem_ = nullptr;
}

void OpenLootBox::DealCards() {
    // The exchange empties the list first, so a card that went back to the pool is not held here
    // or returned a second time.
    for (const auto& card : std::exchange(rewardLootItems_, {})) {
        if (card) PoolController::Instance().DespawnObject(card->node());
    }
    revealed_ = 0;
    currentItem_ = nullptr;
    // The cards must be dealt in the order of resultData_, since Reveal uses one index for both.
    for (const Prize& prize : resultData_) {
        Node& node = *PoolController::Instance().SpawnObject(rewardLootItem, tfRewards.get());
        auto& card = rewardLootItems_.emplace_back(node.Require<RewardLootItem>());
        card->Init(prize.item, prize.isNew);
        node.SetActive(false);
    }
    if (auto* hidden = node().Get<ShownLater>()) hidden->Refresh();
}

void OpenLootBox::ShowProgress() {
    txtProcess->SetText(fmt::format("{}/{}", revealed_, resultData_.size()));
}

Routine OpenLootBox::ShowResult() {
    isShowResult_ = true;
    btOpenLoot->interactable = false;
    skeletonGraphic->Play("tap");
    // OnBack can lead here with cards still unturned, so the count is moved to the end.
    revealed_ = static_cast<int>(resultData_.size());
    for (const auto& card : rewardLootItems_) {
        card->node().SetActive(true);
        // The card's own node is scaled, while OnAppear animates the content inside it, so the
        // smaller size survives the animation.
        card->node().scale = Vec2{kSummaryCardScale};
        card->OnAppear();
    }
    onMoment(Moment::Summary);

    co_await RealSeconds(kClaimDelay);
    btnClaimObj->SetActive(true);
}

void OpenLootBox::OnClickClaimRewards() {
    // The button's visibility is the guard. It is hidden until ShowResult's delay has passed and
    // again from the first claim on, so an early Back or a double tap claims nothing.
    if (!btnClaimObj->IsActiveSelf()) return;
    btnClaimObj->SetActive(false);
    owed_.Grant();
    ReleaseWithheld();
    Sounds().PlaySound(Constant::collect_gold_gem);
    ClosePopup();
    LootTutorial::Advance(HomeStep::ClaimLoot);
}

void OpenLootBox::OnBack() {
    // Back on the summary counts as a claim. Before that, it stops the intro or reveal and jumps
    // to the summary.
    if (isShowResult_) return OnClickClaimRewards();
    StopAllRoutines();
    StartRoutine(ShowResult());
}

void OpenLootBox::OnDespawned() {
    for (const auto& card : std::exchange(rewardLootItems_, {})) {
        if (card) PoolController::Instance().DespawnObject(card->node());
    }
    revealed_ = 0;
    currentItem_ = nullptr;
    KillTweens(skeletonGraphic->node());
    skeletonGraphic->node().position = posStartLoot_;
    // This pays out when the popup goes away unclaimed. After a claim there is nothing left to
    // grant or release.
    owed_.Grant();
    ReleaseWithheld();
}

void OpenLootBox::ReleaseWithheld() {
    // The list is emptied as it is read, so each amount is released once although two paths lead
    // here.
    for (const auto& item : std::exchange(withheld_, {})) CurrencyEffect::Release(item.itemType, item.amount);
}

}  // namespace game
