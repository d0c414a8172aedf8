/*
 * Shows and hides a screen through its canvas group, then calls the matching hook, which therefore
 * finds the visibility already changed.
 */
#include "ui/framework/ui_screen_base.h"

#include "app/library/nodes.h"
#include "engine/render/canvas.h"

namespace game {

void UIScreenBase::Initiate() {
    Utils::IsVisible(canvasGroup, false);
    OnInitiate();
}

void UIScreenBase::Show() {
    Utils::IsVisible(canvasGroup, true);
    node().position = Vec2{0};
    OnShow();
}

void UIScreenBase::Hide() {
    Utils::IsVisible(canvasGroup, false);
    OnHide();
}

bool UIScreenBase::IsShown() const {
    return canvasGroup && canvasGroup->blocksTouches;
}

}  // namespace game
