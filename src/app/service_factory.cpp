/*
 * Resolve looks for a shared service first and falls back to the transient makers, which build
 * anew on each call. Shared instances are cached by type and remade once their component is gone.
 */
#include "app/service_factory.h"

namespace game {

std::shared_ptr<void> ServiceFactory::Resolve(std::type_index type, bool onlyExisting) {
    if (const auto make = singletons_.find(type); make != singletons_.end()) {
        const auto made = singletonInstances_.find(type);
        if (made != singletonInstances_.end() && !made->second.IsGone()) return made->second.object;
        if (onlyExisting) return nullptr;
        const Service& service = singletonInstances_[type] = make->second();
        // An instance registered ready-made has a maker that returns that same service, so once
        // gone it stays gone and the answer is null.
        return service.IsGone() ? nullptr : service.object;
    }
    const auto make = transients_.find(type);
    return make == transients_.end() ? nullptr : make->second().object;
}

void ServiceFactory::Reset() {
    std::erase_if(singletonInstances_, [](const auto& entry) { return !entry.second.survivor; });
    // Runs after the instances are thinned out, because a maker is kept only if its instance
    // survived.
    std::erase_if(singletons_, [this](const auto& entry) { return !singletonInstances_.contains(entry.first); });
    transients_.clear();
}

void ServiceFactory::HandleNewSceneLoaded() {
    for (const auto& [type, service] : singletonInstances_) {
        if (!service.survivor || !service.component || service.IsGone()) continue;
        (*service.component)->StartRoutine(service.survivor->HandleNewSceneLoaded());
    }
}

}  // namespace game
