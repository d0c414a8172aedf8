#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/rewards/items_in_game.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

/// Shows one reward of gold or gems, and offers to double it for a video. The reward is the player's from Init on, and
/// the doubling from the end of its video, so that a kill while it shows loses nothing; the counter in the top bar
/// counts them only when their icons land, after OK.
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
    void GrantOneShare();
    void OnVideoWatched();

    /// Empty once it is on its way to the player.
    std::optional<ItemsInGame> item_;
    bool doubled_ = false;
    /// What the counter leaves out until the icons land.
    int withheld_ = 0;
    Constant::ItemType withheldType_ = Constant::ItemType::Gold;
    Tween tween_;
};

}  // namespace game
