#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "app/prelude.h"
#include "engine/core/scenes.h"
#include "engine/core/type_name.h"

namespace game {

/// A shared service that survives ServiceFactory::Reset.
class IMultiSceneSingleton {
public:
    virtual ~IMultiSceneSingleton() = default;

    virtual Routine HandleNewSceneLoaded() = 0;
};

/// Hands out services by type: one shared instance, or a new one for each request.
class ServiceFactory final {
public:
    static ServiceFactory& Instance() { return RunState<ServiceFactory>(); }

    bool IsEmpty() const { return singletons_.empty() && transients_.empty(); }

    template <class Abstract, class Concrete = Abstract>
    void RegisterSingleton() {
        singletons_[typeid(Abstract)] = Make<Abstract, Concrete>;
    }

    template <class T>
    void RegisterSingleton(std::shared_ptr<T> instance) {
        const Service service = singletonInstances_[typeid(T)] = Describe<T>(std::move(instance));
        singletons_[typeid(T)] = [service] { return service; };
    }

    template <class Abstract, class Concrete>
    void RegisterTransient() {
        transients_[typeid(Abstract)] = Make<Abstract, Concrete>;
    }

    /// Null for a type that is not registered, and with `onlyExisting` for a shared instance that is not made yet.
    template <class T>
    std::shared_ptr<T> Resolve(bool onlyExisting = false) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), onlyExisting));
    }

    /// Forgets everything but the instances that survive scenes.
    void Reset();
    /// Starts the HandleNewSceneLoaded routine of each surviving service that is a component.
    void HandleNewSceneLoaded();

private:
    struct Service {
        std::shared_ptr<void> object;
        IMultiSceneSingleton* survivor = nullptr;
        /// Set when the scene tree, not `object`, owns the service.
        std::optional<Ref<Component>> component;

        bool IsGone() const { return component && !*component; }
    };

    template <class Abstract, class Concrete>
    static Service Describe(std::shared_ptr<Concrete> instance) {
        Service service{std::shared_ptr<Abstract>(instance)};
        if constexpr (std::is_polymorphic_v<Concrete>) {
            service.survivor = dynamic_cast<IMultiSceneSingleton*>(instance.get());
        }
        if constexpr (std::derived_from<Concrete, Component>) service.component.emplace(instance.get());
        return service;
    }

    template <class Abstract, class Concrete>
    static Service Make() {
        if constexpr (std::derived_from<Concrete, Component>) {
            Node& holder = Scenes::Current().AddChild(TypeName<Abstract>() + " (singleton)");
            return Describe<Abstract>(std::shared_ptr<Concrete>(&holder.Add<Concrete>(), [](Concrete*) {}));
        } else {
            return Describe<Abstract>(std::make_shared<Concrete>());
        }
    }

    std::shared_ptr<void> Resolve(std::type_index type, bool onlyExisting);

    std::map<std::type_index, std::function<Service()>> singletons_, transients_;
    std::map<std::type_index, Service> singletonInstances_;
};

}  // namespace game
