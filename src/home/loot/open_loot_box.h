#pragma once

#include <vector>

#include "app/owed_reward.h"
#include "data/rewards/items_in_game.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

struct LootPack;
class RewardLootItem;

/// Rolls a loot pack, lets its items out of the chest one tap at a time, and then shows them together to be claimed.
/// The roll is owed from the start, so it reaches the player however the popup or the app ends.
class OpenLootBox final : public UIPopupBase {
public:
    /// The moments of an opening, for the lights and sparks that go with them.
    enum class Moment { Arrives, Grown, Opens, Item, NewSoldier, Summary };

    Ref<Button> btOpenLoot;
    Ref<Node> tfRewards, btnClaimObj;
    Ref<Skeleton> skeletonGraphic;
    Ref<Label> txtTitle, txtProcess;
    Template rewardLootItem;
    Signal<Moment> onMoment;
    /// How far below the popup's middle the chest appears, in world units.
    float height = 0.4f;

    /// Opens the popup on that pack. False when there is no pack, or the scene has no such popup.
    static bool Open(const LootPack* pack);
    /// The same for a pack that is the player's at once, whether or not the popup opens, so that the save at the end of
    /// the frame holds it with whatever marked it as taken, and a kill while it opens loses nothing. The counters of
    /// the top bar count its gold and gems only when it is claimed.
    static bool OpenGranted(const LootPack* pack);

    void Init(const LootPack* pack);
    /// For a pack that was rolled earlier: `owed` grants that roll.
    void Init(const LootPack* pack, std::vector<ItemsInGame> roll, OwedReward owed);
    void OnClickOpenLoot();
    void OnClickClaimRewards();
    Constant::LootType lootType() const { return lootType_; }

    void Created() override;
    /// Skips to the summary, and from there claims.
    void OnBack() override;
    void OnDespawned() override;

private:
    struct Prize {
        ItemsInGame item;
        bool isNew;
    };

    Routine Intro();
    Routine Reveal();
    Routine ShowResult();
    void DealCards();
    void ShowProgress();
    void ReleaseWithheld();

    Constant::LootType lootType_ = Constant::LootType::Common;
    std::vector<Prize> resultData_;
    OwedReward owed_;
    /// Granted already, and withheld from the counters until the claim.
    std::vector<ItemsInGame> withheld_;
    /// One for each prize, dealt face down when the roll is known, so that their pictures are ready when they turn.
    std::vector<Ref<RewardLootItem>> rewardLootItems_;
    int revealed_ = 0;
    /// The newest card, until its reveal has ended.
    Ref<RewardLootItem> currentItem_;
    bool isShowResult_ = false;
    /// Where the layout put the chest.
    Vec2 posStartLoot_{0};
};

}  // namespace game
