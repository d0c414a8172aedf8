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

void PopupBase::OnShow() {
    canvas->SetEnabled(true);
}

void PopupBase::OnHide() {
    canvas->SetEnabled(false);
}

std::string PopupBase::GetName() const {
    return TypeName(typeid(*this));
}

PopupManager& PopupManager::Instance() {
    return RunState<Ref<PopupManager>>();
}

void PopupManager::OnInit() {
    RunState<Ref<PopupManager>>() = this;
    for (const auto& popup : arrPopups) dicPopups_.emplace(popup->GetName(), popup);
    for (const auto& popup : arrPopups) {
        popup->OnInit();
        popup->OnHide();
    }
}

void PopupManager::Destroyed() {
    for (const auto& popup : arrPopups) {
        if (popup) popup->OnRelease();
    }
}

PopupBase* PopupManager::Find(const std::string& name) const {
    const auto found = dicPopups_.find(name);
    return found == dicPopups_.end() ? nullptr : found->second.get();
}

}  // namespace game
