/*
 * Fills the card for one prize and animates its arrival. Both Init and OnAppear move only the
 * inner content, so the owner can place and scale the card's own node freely.
 */
#include "home/loot/reward_loot_item.h"

#include "data/modules/data_solider.h"
#include "data/rewards/reward_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "ui/localization/localization.h"

namespace game {

void RewardLootItem::Init(const ItemsInGame& item, bool isNew) {
    goGold->SetActive(!item.isSoldier);
    goSoldier->SetActive(item.isSoldier);
    goNew->SetActive(isNew);
    if (item.isSoldier) {
        ShowSoldier(item, isNew);
    } else {
        txtTittle->SetText(Localization::Get("lb_gold"));
        txtAmountGold->SetText(fmt::format("x{}", item.amount));
    }
    // Cards are reused from a pool, and a tween from the last use would pull the content away from
    // its resting pose.
    KillTweens(*recttContent);
    recttContent->scale = Vec2{1};
    recttContent->position = Vec2{0};
}

void RewardLootItem::ShowSoldier(const ItemsInGame& item, bool isNew) {
    const auto& soldier = Data<DataSolider>().GetDataConfig(item.characterType);
    txtTittle->SetText(Localization::Get(soldier.name));
    imgBoxSoldier->SetPicture(Table<RewardDatabase>().GetSpriteEstatesSoldier(soldier.characterclass));
    txtBpSoldier->SetText(fmt::format("x{}", item.amount));
    // The parent is hidden, so the amount's surroundings go with it. A new soldier shows no
    // amount.
    txtBpSoldier->node().parent()->SetActive(!isNew);

    const std::string rig = Table<RewardDatabase>().GetSkeletonDataAsset(item.characterType);
    animSoldier->SetRig(rig, "1");
    // The rest of the card is already filled here, so a missing rig costs only the animation.
    if (rig.empty()) return Log::Error(" Can't GetSkeletonDataAsset {0}", NameOf(item.characterType));
    animSoldier->Play("idle", Playback::Loop);
}

void RewardLootItem::OnAppear() {
    // A card can appear twice, in its reveal and in the summary, so the first flight is ended
    // before the next begins.
    KillTweens(*recttContent);
    recttContent->scale = Vec2{0};
    recttContent->position = {0, -700};
    ScaleTo(recttContent, 1, 0.5f).Ease(Ease::OutBack).Unscaled();
    // The move takes 0.3 seconds and the growth 0.5, so the card is in place before it reaches
    // full size.
    MoveYTo(recttContent, 0, 0.3f).Unscaled();
}

}  // namespace game
