#pragma once

#include <vector>

#include "data/rewards/items_in_game.h"
#include "ui/popups/ui_popup_base.h"

namespace game {

struct LootPack;
class RewardLootItem;

/// Rolls a loot pack, lets its items out of the chest one tap at a time, and then shows them together to be claimed.
class OpenLootBox final : public UIPopupBase {
public:
    Ref<Button> btOpenLoot;
    Ref<Node> tfRewards, btnClaimObj;
    Ref<Skeleton> skeletonGraphic;
    Ref<Label> txtProcess;
    Template rewardLootItem;

    /// Opens the popup on that pack. False when there is no pack or no such popup.
    static bool Open(const LootPack* pack);

    void Init(const LootPack* pack);
    void OnClickOpenLoot();
    void OnClickClaimRewards();
};

}  // namespace game
