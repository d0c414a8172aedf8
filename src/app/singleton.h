#pragma once

#include "app/prelude.h"
#include "engine/core/scenes.h"
#include "engine/core/type_name.h"

namespace game {

/// The base of a component of which a scene has one. It is found, or even made, on first use, and goes with its scene
/// unless it keeps itself.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (T* known = Existing()) return *known;
        T* found = Scenes::Find<T>();
        if (!found) {
            Log::Warning("No instance of {}, a temporary one is created.", TypeName<T>());
            found = &Scenes::Current().AddChild("Temp Instance of " + TypeName<T>()).template Add<T>();
        }
        if (!Existing()) found->MonoSingleton::BecomeInstance();
        return *found;
    }

    /// The instance if there is one, for callers that may run in a scene without it.
    static T* Existing() { return static_cast<T*>(RunState<Cache>().instance.get()); }

    /// Runs once, when the instance is created or first asked for.
    virtual void Initiate() {}

    void Created() override {
        if (!Existing()) return BecomeInstance();
        if (Existing() == this) return;
        Log::Error("Another instance of {} is already exist! Destroying self...", TypeName<T>());
        node().Destroy();
    }

private:
    struct Cache {
        Ref<Component> instance;
    };

    void BecomeInstance() {
        RunState<Cache>().instance = this;
        Initiate();
    }
};

/// The base of a component that the loading scene makes and that lives for the whole run.
template <class T>
class Singleton : public Component {
public:
    /// Throws until the instance has been created.
    static T& Instance() { return static_cast<T&>(*RunState<Cache>().instance); }
    static T* Existing() { return static_cast<T*>(RunState<Cache>().instance.get()); }

    virtual void OnInit() {}

    void Created() override {
        if (Existing()) return node().Destroy();
        RunState<Cache>().instance = this;
        OnInit();
        node().KeepAcrossScenes();
    }

private:
    struct Cache {
        Ref<Component> instance;
    };
};

/// One plain T for the whole run, made on first use.
template <class T>
struct SingletonClass {
    static T& Instance() { return RunState<T>(); }
};

}  // namespace game
