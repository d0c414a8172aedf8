#pragma once

#include "data/rewards/items_in_game.h"
#include "ui/popups/ui_popup_base.h"

namespace game {

/// Shows one reward of gold or gems, and offers to double it for a video.
class RewardItemBox final : public UIPopupBase {
public:
    void Init(const ItemsInGame& item, bool isX2);
    void OnClickOK();
    void OnClickX2();
};

}  // namespace game
