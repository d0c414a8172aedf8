#pragma once

#include "engine/core/host.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

/// Asks whether the player really wants to leave the game.
class UIQuitPopup final : public UIPopupBase {
public:
    void OnClick_Quit() { App().quit = true; }
    void OnClose_Cancle() { ClosePopup(); }
};

}  // namespace game
