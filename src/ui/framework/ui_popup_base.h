#pragma once

#include <string>

#include "app/pooling/pool_element.h"

namespace game {

/// The base of a pooled popup, opened with UIManager::ShowPopup. It goes on the root of its template.
class UIPopupBase : public PoolElement {
public:
    /// Runs once, after the popup has closed.
    Callback<> OnCloseEvent;
    /// The panel that is scaled in and out. None by default.
    Ref<Node> content;
    Ref<CanvasGroup> canvasGroup;
    bool useBackDevice = true;

    void Show();
    /// Closes the popup on top of the stack, which need not be this one.
    void ClosePopup();
    /// The closing itself, which only the manager starts.
    void OnClosePopup();
    std::string PopupKey() const;

    virtual void OnBack() { ClosePopup(); }
    virtual void OnShow() {}
    virtual void OnPopupClose() {}

    void Created() override;

private:
    void Release();

    Vec2 defaultScale_{1};
};

}  // namespace game
