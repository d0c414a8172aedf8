#pragma once

#include "app/singleton.h"

/// What happens once, before the first scene.
namespace game::ApplicationStart {

/// Registers the typed bus, arranges for it to be emptied with each scene, and sets up the app.
void OnStartBeforeSceneLoad();

/// A T on a node of its own that is kept across scenes.
template <class T>
T& RegisterMonoService() {
    Node& holder = Scenes::Current().AddChild(TypeName<T>());
    holder.KeepAcrossScenes();
    return holder.Add<T>();
}

/// The plain singleton of T, initialised.
template <class T>
T& RegisterService() {
    T& service = SingletonClass<T>::Instance();
    service.Init();
    return service;
}

}  // namespace game::ApplicationStart
