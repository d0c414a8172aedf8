#include "ui/framework/ui_popup_base.h"

#include "engine/render/canvas.h"
#include "ui/framework/ui_manager.h"

namespace game {

namespace {

constexpr float kShrink = 0.2f, kOpenSeconds = 0.23f, kCloseSeconds = 0.15f;

}  // namespace

void UIPopupBase::Created() {
    if (content) defaultScale_ = content->scale;
}

void UIPopupBase::Show() {
    // While it opens or closes, a popup swallows touches: the second half of a double tap is not for what lies behind.
    canvasGroup->interactable = !content;
    if (content) {
        content->scale = defaultScale_ - kShrink;
        ScaleTo(content, defaultScale_, kOpenSeconds).Ease(Ease::OutCirc).OnComplete(*this, [this] {
            canvasGroup->interactable = true;
        });
    }
    OnShow();
}

void UIPopupBase::ClosePopup() {
    UIManager::Instance().ClosePopupAhead();
}

void UIPopupBase::OnClosePopup() {
    canvasGroup->interactable = false;
    if (!content) return Release();
    KillTweens(*content);
    ScaleTo(content, content->scale - kShrink, kCloseSeconds).Ease(Ease::InCirc).OnComplete(*this, [this] {
        Release();
    });
}

void UIPopupBase::Release() {
    DespawnSelf();
    std::exchange(OnCloseEvent, {})();
    OnPopupClose();
}

std::string UIPopupBase::PopupKey() const {
    return TypeName(typeid(*this));
}

}  // namespace game
