#pragma once

#include <optional>

#include "app/prelude.h"
#include "data/rewards/items_in_game.h"

namespace game {

/// Announces the win or the loss, with the reward of a first clear, and leads home.
class PopupResult final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> btnConinute;
    /// The banner, its two rigs and its words. It moves up to make room for a reward.
    Ref<Node> tfBanner;
    Ref<Skeleton> animation;
    std::string dataWin, dataFail;
    Ref<Label> txtTitle;
    /// Shown behind the banner of a win.
    Ref<Node> objCelebration;
    Ref<Graphic> imgCover;
    Ref<Node> tfReward, tfRewardGold, tfRewardLoot, tfRewardSoldier;
    Ref<Label> txtRewardGold, txtRewardSoldier, txtTouchToContinue;
    Ref<Image> imgRewardLoot;
    Ref<Skeleton> animSoldier;

    /// The delays are in real time.
    void ShowWin(float delaytime);
    void ShowFail(float delaytime);
    /// Leaves the reward in the player's record for the home scene to credit. A soldier's is granted here instead:
    /// when the popup closes, or before that if the game is saved or the battle is left.
    void ShowReward(const ItemsInGame& itemsInGame);
    void OnbtnContinuteClick();

    void Created() override;
    void Destroyed() override { GrantSoldierReward(); }

private:
    void Open(bool won, float delay);
    Routine Appear(bool won, float delay);
    Routine Leave();
    void ShowSoldier(const ItemsInGame& reward);
    void GrantSoldierReward();

    std::optional<ItemsInGame> soldierReward_;
    bool isClicked_ = false;
};

}  // namespace game
