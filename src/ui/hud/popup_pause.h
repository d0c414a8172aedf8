#pragma once

#include "app/prelude.h"

namespace game {

/// Stops the battle until the player continues it or quits to the home scene.
class PopupPause final : public Component {
public:
    Ref<Button> btnQuit, btnContinute;
    Ref<Label> tmpCurrentMap;
    /// Pops in.
    Ref<Node> content;
    bool isShow = false;

    void Show();
    void Hide();
    void OnBtnContinueClick();
    void OnBtnQuitClick();

    void Created() override;
};

/// Fades from the battle to the home scene and its music.
void LeaveBattle();

}  // namespace game
