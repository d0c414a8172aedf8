/*
 * Collects the active screens, keeps the first of each class and starts them once all are
 * registered.
 */
#include "ui/registry/screen_manager.h"

namespace game {

ScreenManager& ScreenManager::Instance() {
    return RunState<Ref<ScreenManager>>();
}

void ScreenManager::OnInit() {
    RunState<Ref<ScreenManager>>() = this;
    // Both lists are emptied first, so that a repeated OnInit does not take its own earlier
    // entries for duplicates.
    arrScreens.clear();
    screens_.Clear();
    for (ScreenBase* screen : node().GetAllInChildren<ScreenBase>()) {
        if (!screen->node().IsActive()) continue;
        if (screens_.Add(*screen)) {
            arrScreens.emplace_back(screen);
        } else {
            Log::Error("Invalid screen name {} of gameObject {}", screen->GetName(), screen->node().name);
        }
    }
    for (const auto& screen : arrScreens) screen->OnInit();
}

}  // namespace game
