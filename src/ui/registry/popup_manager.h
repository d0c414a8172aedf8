#pragma once

#include "ui/registry/registry.h"

namespace game {

/// A popup that stays in its scene, and is shown and hidden by switching the Canvas on its node. It pops in, and rises
/// over the other popups, whenever that node is activated.
class PopupBase : public RegisteredPanel {
public:
    /// Pops in. None by default.
    Ref<Node> mainPanel;
    bool isAnim = true, isStack = true;
    /// The canvas keeps the order that it was given.
    bool overrideSorting = false;
    Callback<> OnAppearDone;
    /// Runs once, when the popup is next disabled.
    Callback<> actionCloseBase;

    virtual void OnStart();
    virtual void DoAppear();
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
        return popups_.Get<T>();
    }
    template <class T>
    T* ShowPopup() const {
        return popups_.Show<T>();
    }
    template <class T>
    T* HidePopup() const {
        return popups_.Hide<T>();
    }

    void OnInit();
    void FirstFrame() override { OnInit(); }
    void Destroyed() override { ReleaseAll(arrPopups); }

private:
    Registry<PopupBase> popups_;
};

}  // namespace game
