#pragma once

#include "ui/registry/registry.h"

namespace game {

class Noti;

/// A screen that stays in its scene, and is shown and hidden by switching its canvas.
class ScreenBase : public RegisteredPanel {};

/// Finds the screens on and below its node when it first runs, and shows and hides them by class.
class ScreenManager final : public Component {
public:
    std::vector<Ref<ScreenBase>> arrScreens;
    Ref<Noti> currentNoti;

    /// Throws until the scene's manager has first run.
    static ScreenManager& Instance();

    // These give null, with an error, for a class that is not registered.
    template <class T>
    T* GetScreen() const {
        return screens_.Get<T>();
    }
    template <class T>
    T* ShowScreen() const {
        return screens_.Show<T>();
    }
    template <class T>
    T* HideScreen() const {
        return screens_.Hide<T>();
    }

    void OnInit();
    void FirstFrame() override { OnInit(); }
    void Destroyed() override { ReleaseAll(arrScreens); }

private:
    Registry<ScreenBase> screens_{[](const std::string& name) { Log::Error("Invalid screen {}", name); }};
};

}  // namespace game
