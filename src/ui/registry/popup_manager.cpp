/*
 * Registers the scene's popups by class and hides them through their canvases, while each popup
 * sees to its own pop-in and stacking when its node is activated.
 */
#include "ui/registry/popup_manager.h"

#include "ui/registry/stacking.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.5f;

}  // namespace

void PopupBase::Created() {
    if (!canvas) canvas = node().Get<Canvas>();
}

void PopupBase::Enabled() {
    if (!isStack) return;
    DoAppear();
    OnStart();
}

void PopupBase::Disabled() {
    if (isStack) std::exchange(actionCloseBase, {})();
}

void PopupBase::DoAppear() {
    if (!isAnim) return;
    if (!mainPanel) return OnAppearDone();
    PopIn(mainPanel, 0, kPopSeconds).OnComplete(*this, [this] { OnAppearDone(); });
}

void PopupBase::OnStart() {
    if (canvas && !overrideSorting) RaiseOverAll<PopupBase>(canvas);
}

PopupManager& PopupManager::Instance() {
    return RunState<Ref<PopupManager>>();
}

void PopupManager::OnInit() {
    RunState<Ref<PopupManager>>() = this;
    for (const auto& popup : arrPopups) popups_.Add(popup);
    // A second pass, so that every class is registered before the first OnInit, which may then
    // look up another popup through the manager.
    for (const auto& popup : arrPopups) {
        popup->OnInit();
        popup->OnHide();
    }
}

}  // namespace game
