#pragma once

#include <map>

#include "app/prelude.h"
#include "engine/core/type_name.h"

namespace game {

class Noti;

/// A screen that stays in its scene, and is shown and hidden by switching its canvas.
class ScreenBase : public Component {
public:
    Ref<Canvas> canvas;

    virtual void OnInit() {}
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    std::string GetName() const;
};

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
        return static_cast<T*>(Find(TypeName<T>()));
    }
    template <class T>
    T* ShowScreen() const {
        T* screen = GetScreen<T>();
        if (screen) screen->OnShow();
        return screen;
    }
    template <class T>
    T* HideScreen() const {
        T* screen = GetScreen<T>();
        if (screen) screen->OnHide();
        return screen;
    }

    void OnInit();
    void FirstFrame() override { OnInit(); }
    void Destroyed() override;

private:
    ScreenBase* Find(const std::string& name) const;

    std::map<std::string, Ref<ScreenBase>> dicScreens_;
};

}  // namespace game
