#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/owed_reward.h"
#include "data/rewards/items_in_game.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

/// Shows one reward of gold or gems, and offers to double it for a video. The reward is owed from Init on.
class RewardItemBox final : public UIPopupBase {
public:
    Ref<Button> okBtn, x2Btn;
    Ref<Label> titleText, nameText, amountText;
    Ref<Image> imgIcon, imgCurrency;
    /// Gold, and gems.
    std::array<std::string, 2> sprIcon;

    /// The doubling is offered whatever `isX2` says.
    void Init(const ItemsInGame& item, bool isX2);
    void OnClickOK();
    void OnClickX2();

    void Created() override;
    void OnBack() override;
    void OnDespawned() override;

private:
    void Refresh();
    void OweOneShare();
    void OnVideoWatched();

    /// Empty once it is on its way to the player.
    std::optional<ItemsInGame> item_;
    /// The reward, and the same again once it is doubled. They are owed apart, because the video may send the app to
    /// the background, which grants the first.
    std::vector<OwedReward> shares_;
    Tween tween_;
};

}  // namespace game
