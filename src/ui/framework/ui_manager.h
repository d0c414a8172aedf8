#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/singleton.h"
#include "ui/framework/ui_popup_base.h"
#include "ui/framework/ui_screen_base.h"

namespace game {

/// Keeps a scene's current screen and its stack of popups, answers the back key, and owns the home page's buttons.
class UIManager final : public MonoSingleton<UIManager> {
public:
    std::vector<Ref<UIScreenBase>> screenOnScenes;
    /// None outside the home scene. Its GreyOut and `shopLock` show that the shop is still closed.
    Ref<Button> btnShop;
    Ref<Node> shopLock;
    /// The popups are spawned under the pool's node.
    Ref<SpawnPool> popupPool;
    /// Set by a panel that is not pooled, while it is open. With no popup over it, the back key calls only this.
    Callback<> panelOnBack;

    /// `build` makes the popup in the node that it is given, and puts a T there. The first one for a class holds. Once
    /// the scene has settled, one is built ahead and waits in the pool, so that it opens at once.
    template <class T>
    void AddPopup(std::function<void(Node&)> build) {
        if (dicPrefabUI_.try_emplace(TypeName<T>(), Template{TypeName<T>(), std::move(build)}).second) {
            unprepared_.push_back(TypeName<T>());
        }
    }

    /// Opens a new T on top of the others. Null when the scene has no such popup.
    template <class T>
    T* ShowPopup() {
        return static_cast<T*>(ShowPopup(TypeName<T>()));
    }
    /// Null when the scene has no such screen.
    template <class T = UIScreenBase>
    T* ShowScreen(ScreenType type) {
        return dynamic_cast<T*>(ShowScreenOfType(type));
    }
    void HideCurrentScreen();
    void ClosePopupAhead();
    UIScreenBase* currentScreen() const { return currentScreen_.get(); }
    /// Null when no popup is open.
    UIPopupBase* TopPopup() const { return stkPopup_.empty() ? nullptr : stkPopup_.back().get(); }

    void CheckShopUnlocked();
    void SetDisableInput(bool disable);

    void OnClick_Fight();
    void OnClick_EditTeam();
    void OnClick_HeroManager();
    void OnClick_Shop();

    void Initiate() override;
    void Frame() override;

private:
    UIPopupBase* ShowPopup(const std::string& key);
    UIScreenBase* ShowScreenOfType(ScreenType type);
    void OnBackKey();
    /// False when a popup keeps the key, by staying open or by opening another, which any further answer would close.
    bool PassBackKeyThroughPopups();

    Ref<UIScreenBase> currentScreen_;
    std::vector<Ref<UIPopupBase>> stkPopup_;
    std::map<std::string, Template> dicPrefabUI_;
    std::vector<std::string> unprepared_;
    int framesRun_ = 0;
};

}  // namespace game
