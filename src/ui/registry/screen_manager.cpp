#include "ui/registry/screen_manager.h"

#include "engine/render/canvas.h"

namespace game {

void ScreenBase::OnShow() {
    canvas->SetEnabled(true);
}

void ScreenBase::OnHide() {
    canvas->SetEnabled(false);
}

std::string ScreenBase::GetName() const {
    return TypeName(typeid(*this));
}

ScreenManager& ScreenManager::Instance() {
    return RunState<Ref<ScreenManager>>();
}

void ScreenManager::OnInit() {
    RunState<Ref<ScreenManager>>() = this;
    arrScreens.clear();
    dicScreens_.clear();
    for (ScreenBase* screen : node().GetAllInChildren<ScreenBase>()) {
        if (!screen->node().IsActive()) continue;
        if (dicScreens_.emplace(screen->GetName(), screen).second) {
            arrScreens.emplace_back(screen);
        } else {
            Log::Error("Invalid screen name {} of gameObject {}", screen->GetName(), screen->node().name);
        }
    }
    for (const auto& screen : arrScreens) screen->OnInit();
}

void ScreenManager::Destroyed() {
    for (const auto& screen : arrScreens) {
        if (screen) screen->OnRelease();
    }
}

ScreenBase* ScreenManager::Find(const std::string& name) const {
    if (const auto found = dicScreens_.find(name); found != dicScreens_.end()) return found->second.get();
    Log::Error("Invalid screen {}", name);
    return nullptr;
}

}  // namespace game
