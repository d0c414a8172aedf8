#pragma once

#include "army/popups/level_rewards.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

/// Announces the player's new level with its health bonus, and leads on to the pack that the level gives.
class PlayerLevelUpBox final : public UIPopupBase {
public:
    Ref<Button> okBtn;
    Ref<Image> imgLoot;
    Ref<Label> titleText, nameText, levelText;

    void Init();
    void OnClickOK();

    void OnShow() override { Init(); }
    void OnBack() override { OnClickOK(); }

private:
    LevelReward reward_;
};

}  // namespace game
