/*
 * Shows the chosen tab's screen and hides the rest. The back key undoes one step at a time: it
 * closes the team popup, then returns to the first tab, then leaves for the home scene.
 */
#include "ui/map_select/select_scene_tabs.h"

#include "army/select/popup_select_hero.h"
#include "data/rows.h"
#include "engine/core/input.h"
#include "engine/render/canvas.h"
#include "ui/framework/ui_manager.h"
#include "ui/map_select/screen_select_map.h"

namespace game {

namespace {
constexpr float kOpenIconScale = 1.2f, kIconSeconds = 0.2f;
}

void SelectSceneTabs::Open(int index) {
    openTab_ = index;
    for (int i = 0; i < CountOf(tabs); ++i) {
        const Tab& tab = tabs[i];
        const bool isOpen = i == index;
        isOpen ? tab.screen->OnShow() : tab.screen->OnHide();
        tab.whenOpen->SetActive(isOpen);
        // Stops a tween left from a quick earlier switch, which would pull the icon towards
        // another size.
        KillTweens(*tab.icon);
        ScaleTo(tab.icon, isOpen ? kOpenIconScale : 1, kIconSeconds).Ease(Ease::OutBack);
    }
}

void SelectSceneTabs::Frame() {
    if (Input::KeyPressed(Key::Back) && !underPopup_) OnBack();
}

void SelectSceneTabs::LateFrame() {
    // Noted at the end of the frame for the next one. A popup that closes on the back key may be
    // gone before Frame looks, and the same press would then also go back here.
    underPopup_ = UIManager::Instance().TopPopup();
}

void SelectSceneTabs::OnBack() {
    auto& team = *PopupManager::Instance().GetPopup<PopupSelectHero>();
    if (team.canvas->IsEnabled()) return team.OnHide();
    if (openTab_ != firstTab) return Open(firstTab);
    ScreenManager::Instance().GetScreen<ScreenSelectMap>()->OnBtnHomeClick();
}

}  // namespace game
