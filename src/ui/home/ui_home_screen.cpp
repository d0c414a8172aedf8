/*
 * Passes the home page's clicks on to the UI manager and offers two of its buttons to the
 * tutorial, each from a routine that waits until the saved step has reached its own.
 */
#include "ui/home/ui_home_screen.h"

#include "engine/ui/controls.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/ui_tutorial_manager.h"
#include "ui/settings/setting_box.h"

namespace game {

void UIHomeScreen::FirstFrame() {
    buttonHero->onClick.Add(*this, &UIHomeScreen::OnClick_HeroManager);
    buttonEditTeam->onClick.Add(*this, &UIHomeScreen::OnClick_EditTeam);
    StartRoutine(OfferAt(HomeStep::EditTeam, buttonEditTeam));
    StartRoutine(OfferAt(HomeStep::OpenHeroes, buttonHero));
}

Routine UIHomeScreen::OfferAt(int step, Ref<Button> button) {
    while (UITutorialManager::Instance().StepCurr() < step) co_await NextFrame();
    // If the step was passed long ago, the wait ends at once and AddToTutorial ignores the button.
    UITutorialManager::Instance().AddToTutorial(button->node(), step);
}

void UIHomeScreen::OnClick_HeroManager() {
    UIManager::Instance().OnClick_HeroManager();
}

void UIHomeScreen::OnClick_EditTeam() {
    UIManager::Instance().OnClick_EditTeam();
}

void UIHomeScreen::OnClick_Setting() {
    UIManager::Instance().ShowPopup<SettingBox>();
}

}  // namespace game
