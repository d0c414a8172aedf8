#pragma once

#include "app/prelude.h"

namespace game {

enum class ScreenType { none, ui_heroes, ui_heroes_selected, ui_shop };

/// The base of a full-screen panel of the home scene. Its node is always active; the canvas group shows and hides it.
class UIScreenBase : public Component {
public:
    ScreenType screenType = ScreenType::none;
    Ref<CanvasGroup> canvasGroup;

    /// The manager calls it once, when the scene starts.
    void Initiate();
    void Show();
    /// The back key calls it too, whether or not the screen is shown.
    void Hide();
    bool IsShown() const;

    virtual void OnInitiate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
};

}  // namespace game
