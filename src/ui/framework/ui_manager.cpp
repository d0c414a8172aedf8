/*
 * Runs the navigation of a scene: at most one screen is current, and popups pile up on a stack
 * over it. Initiate prepares the screens and the shop button; after that Frame polls the back key
 * and builds waiting popups ahead. A popup is spawned from the template kept under its class name,
 * and it leaves the stack before its closing animation starts. The click handlers test their
 * conditions first and then open a screen or change the scene.
 */
#include "ui/framework/ui_manager.h"

#include "app/flow/base_scenes.h"
#include "app/flow/scene_fade.h"
#include "app/library/nodes.h"
#include "app/library/waiting.h"
#include "app/observer.h"
#include "app/run_flags.h"
#include "data/modules/data_map.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_tutorial.h"
#include "data/rows.h"
#include "engine/core/input.h"
#include "engine/core/spawn_pool.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "services/analytics_controller.h"
#include "ui/home/ui_tutorial_manager.h"
#include "ui/localization/localization.h"
#include "ui/popups/ui_notify.h"
#include "ui/popups/ui_quit_popup.h"

namespace game {

namespace {

constexpr float kRewardDelay = 0.2f, kLockedShopGrey = 0.95f;
/// The popups are built ahead one to a frame, from when the scene has drawn its first frames and made ahead what lies
/// beside the screen.
constexpr int kFramesBeforePreparing = 8;

bool IsShopUnlocked() {
    return Data<DataPlayer>().DataSave().levelPlayer > 1;
}

}  // namespace

void UIManager::Initiate() {
    // When loading has not completed, nothing here is set up and the start scene is loaded
    // instead.
    if (!Utils::isLoadingCompleted()) return Utils::LoadScene(Constant::START_GAME_SCENE);

    for (const auto& screen : screenOnScenes) screen->Initiate();
    if (btnShop) {
        btnShop->onClick.Add(*this, &UIManager::OnClick_Shop);
        CheckShopUnlocked();
        Observer::Instance().AddListener(ObserverKey::UPGRADE_PLAYER_LEVEL, *this, &UIManager::CheckShopUnlocked);
    }
    Utilities::DelayCall(*this, kRewardDelay, [] { Data<DataPlayer>().DataSave().battleData.DoClaim(); });
}

UIPopupBase* UIManager::ShowPopup(const std::string& key) {
    const auto found = dicPrefabUI_.find(key);
    if (found == dicPrefabUI_.end()) {
        Log::Error("Missing Popup : {0}", key);
        return nullptr;
    }
    auto& popup = popupPool->Spawn(found->second).Require<UIPopupBase>();
    // On the stack before Show, so that OnShow already finds this popup on top.
    stkPopup_.emplace_back(popup);
    popup.Show();
    return &popup;
}

void UIManager::ClosePopupAhead() {
    if (stkPopup_.empty()) return;
    const auto top = stkPopup_.back();
    // Taken off before it closes. A popup without a content panel runs its close callbacks at
    // once, and one that they open must not be popped in its place.
    stkPopup_.pop_back();
    top->OnClosePopup();
}

UIScreenBase* UIManager::ShowScreenOfType(ScreenType type) {
    for (const auto& screen : screenOnScenes) {
        if (screen->screenType != type) continue;
        // Reached only when the type is found, so a missing screen leaves the current one open.
        // Asking for the current screen hides it and shows it again.
        HideCurrentScreen();
        currentScreen_ = screen;
        screen->Show();
        return screen.get();
    }
    Log::Error("Missing screen type:{0}", static_cast<int>(type));
    return nullptr;
}

void UIManager::HideCurrentScreen() {
    // Cleared before Hide runs, so that OnHide sees no current screen and a nested call does
    // nothing.
    if (const auto screen = std::exchange(currentScreen_, {})) screen->Hide();
}

void UIManager::Frame() {
    if (Input::KeyPressed(Key::Back) && !Utils::isTutorialShow()) OnBackKey();
    // The counter stands first in the condition, so it advances every frame. The first popup is
    // prepared in frame 9, and three would be done by frame 11, the last one added coming first.
    if (++framesRun_ > kFramesBeforePreparing && !unprepared_.empty() && popupPool) {
        popupPool->Prepare(dicPrefabUI_.at(unprepared_.back()));
        unprepared_.pop_back();
    }
}

void UIManager::OnBackKey() {
    if (panelOnBack && stkPopup_.empty()) return panelOnBack();
    // Noted before anything closes. Asked afterwards, it would be false once this press had closed
    // the last popup, and the quit popup would follow at once.
    const bool wasAnythingOpen = !stkPopup_.empty() || currentScreen_ || BaseScenes::HasBackObj();

    if (!PassBackKeyThroughPopups()) return;
    for (const auto& screen : screenOnScenes) screen->Hide();

    if (!Data<DataTutorial>().IsPassFullTutorial()) return;
    HideCurrentScreen();
    if (!wasAnythingOpen && dicPrefabUI_.contains(TypeName<UIQuitPopup>())) ShowPopup<UIQuitPopup>();
}

bool UIManager::PassBackKeyThroughPopups() {
    // A copy, because OnBack changes the stack. With B over A, B closes and A, which is in the
    // copy, is asked next. If B stays on top, or opens a C that the copy lacks, the key stops
    // there.
    const std::vector topFirst(stkPopup_.rbegin(), stkPopup_.rend());
    for (const auto& popup : topFirst) {
        // An earlier answer may have closed this popup too, so the live stack is asked again.
        if (!popup->useBackDevice || !Contains(stkPopup_, popup)) continue;
        popup->OnBack();
        if (stkPopup_.empty()) break;
        const auto& top = stkPopup_.back();
        if (top == popup || !Contains(topFirst, top)) return false;
    }
    return true;
}

// Needs btnShop, which is why Initiate calls it and adds the listener only where there is one.
void UIManager::CheckShopUnlocked() {
    btnShop->node().Require<GreyOut>().effectFactor = IsShopUnlocked() ? 0 : kLockedShopGrey;
    Utils::IsVisible(shopLock, !IsShopUnlocked());
}

void UIManager::SetDisableInput(bool disable) {
    Touches::SetEnabled(!disable);
}

void UIManager::OnClick_Fight() {
    if (Data<DataSolider>().GetTeamList().empty()) {
        return UINotify::Instance().ShowNoti(Localization::Get("lb_team_empty"));
    }
    if (!Data<DataMap>().CanFight()) return UINotify::Instance().ShowNoti("Map is Lock");
    SceneFade::To(Constant::GAME_SCENE);
}

void UIManager::OnClick_EditTeam() {
    // NextTutorial changes nothing when another step is due, so an ordinary click just opens the
    // screen.
    UITutorialManager::Instance().NextTutorial(HomeStep::EditTeam);
    ShowScreen(ScreenType::ui_heroes_selected);
    Analytics().LogEventClickFeatureInGame(AnalyticsEvent::EDIT_TEAM);
}

void UIManager::OnClick_HeroManager() {
    UITutorialManager::Instance().NextTutorial(HomeStep::OpenHeroes);
    ShowScreen(ScreenType::ui_heroes);
    Analytics().LogEventClickFeatureInGame(AnalyticsEvent::VIEW_TEAM);
}

void UIManager::OnClick_Shop() {
    if (!IsShopUnlocked()) return UINotify::Instance().ShowNoti("Unlock at player level <color=yellow>2</color>");
    ShowScreen(ScreenType::ui_shop);
}

}  // namespace game
