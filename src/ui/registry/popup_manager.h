#pragma once

#include <map>

#include "app/prelude.h"
#include "engine/core/type_name.h"

namespace game {

/// A popup that stays in its scene, and is shown and hidden by switching the Canvas on its node. It pops in, and rises
/// over the other popups, whenever that node is activated.
class PopupBase : public Component {
public:
    Ref<Canvas> canvas;
    /// Pops in. None by default.
    Ref<Node> mainPanel;
    bool isAnim = true, isStack = true;
    /// The canvas keeps the order that it was given.
    bool overrideSorting = false;
    Callback<> OnAppearDone;
    /// Runs once, when the popup is next disabled.
    Callback<> actionCloseBase;

    virtual void OnStart();
    virtual void OnInit() {}
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual void DoAppear();
    std::string GetName() const;
    void DestroyPopup() { node().Destroy(); }

    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

/// Starts the scene's popups hidden, and shows and hides them by class.
class PopupManager final : public Component {
public:
    std::vector<Ref<PopupBase>> arrPopups;

    /// Throws until the scene's manager has first run.
    static PopupManager& Instance();

    // These give null for a class that is not registered.
    template <class T>
    T* GetPopup() const {
        return static_cast<T*>(Find(TypeName<T>()));
    }
    template <class T>
    T* ShowPopup() const {
        T* popup = GetPopup<T>();
        if (popup) popup->OnShow();
        return popup;
    }
    template <class T>
    T* HidePopup() const {
        T* popup = GetPopup<T>();
        if (popup) popup->OnHide();
        return popup;
    }

    void OnInit();
    void FirstFrame() override { OnInit(); }
    void Destroyed() override;

private:
    PopupBase* Find(const std::string& name) const;

    std::map<std::string, Ref<PopupBase>> dicPopups_;
};

}  // namespace game
