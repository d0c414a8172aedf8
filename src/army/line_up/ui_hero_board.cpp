/*
 * Shows the team in its slots and opens the screens that change it. Initiate fills all slots from
 * the saved team at once, while LoadHeroItem takes the list from the line-up screen and brings the
 * slots in one after another. In both cases a slot is filled while hidden, and Appear then plays
 * the tweens that show it.
 */
#include "army/line_up/ui_hero_board.h"

#include "app/observer.h"
#include "army/heroes/ui_hero_manager.h"
#include "army/line_up/ui_hero_selected.h"
#include "army/soldier_look.h"
#include "data/modules/data_solider.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/ui_tutorial_manager.h"
#include "ui/localization/ui_localize.h"

namespace game {

namespace {

constexpr float kAppearGap = 0.15f, kTutorialPoll = 0.5f;

}  // namespace

void UIHeroBoardItem::Initiate(CharacterType heroType) {
    // Rewinding and hiding come before the empty check, so a slot that loses its soldier
    // disappears too.
    for (const auto& tween : effAppears) tween.Rewind();
    canvasGroup->SetShown(false);
    isEmpty = heroType == CharacterType::None;
    if (isEmpty) return;

    Log::Error("hero:{}", NameOf(heroType));
    ShowSoldier(animAvt, heroType);
    imgBox->SetPicture(ClassBoxOf(heroType));
    UILocalize::Tie(*tmpName, Data<DataSolider>().GetDataConfig(heroType).name);
}

void UIHeroBoardItem::Appear() {
    for (const auto& tween : effAppears) tween.Restart();
}

void UIHeroBoard::FirstFrame() {
    Initiate();
    lineUpScreen->OnCloseEvent.Add(*this, &UIHeroBoard::LoadHeroItem);
    Observer::Instance().AddListener(ObserverKey::UPGRADE_SOLIDER_LEVEL, *this, &UIHeroBoard::Initiate);
    StartRoutine(CheckTutorial());
}

void UIHeroBoard::Initiate() {
    const auto& team = Data<DataSolider>().GetTeamList();
    Log::Error("teamList:{}", team.size());
    for (std::size_t i = 0; i < slotList.size(); ++i) {
        // Slots beyond the end of the team are emptied: with a team of two, the third slot gets
        // None.
        slotList[i]->Initiate(i < team.size() ? team[i] : CharacterType::None);
        if (!slotList[i]->isEmpty) slotList[i]->Appear();
    }
}

void UIHeroBoard::LoadHeroItem(const std::vector<CharacterType>& heroList) {
    // The list may not be longer than the slots, or `at` throws.
    for (std::size_t i = 0; i < heroList.size(); ++i) slotList.at(i)->Initiate(heroList[i]);
    // Ends a sequence still running from an earlier change, so that two do not restart the same
    // tweens.
    appearing_.Stop();
    appearing_ = StartRoutine(IEffAppear());
}

Routine UIHeroBoard::IEffAppear() {
    for (const auto& slot : slotList) {
        // Skipped before the wait, so an empty slot leaves no pause: with the middle one of three
        // empty, the last appears 0.15 s after the first.
        if (slot->isEmpty) continue;
        slot->Appear();
        co_await Seconds(kAppearGap);
    }
}

Routine UIHeroBoard::CheckTutorial() {
    co_await NextFrame();
    while (UITutorialManager::Instance().StepCurr() != HomeStep::EditTeam) co_await Seconds(kTutorialPoll);
    // Reached once the step comes up; the routine then ends, so the button is added a single time.
    UITutorialManager::Instance().AddToTutorial(editBoardButton->node(), HomeStep::EditTeam);
}

void UIHeroBoard::OnClick_HeroBoard() {
    // The step moves on before the screen opens, because the screen's OnShow reads the current
    // step to decide what to point at.
    UITutorialManager::Instance().NextTutorial(HomeStep::OpenHeroes);
    UIManager::Instance().ShowScreen<UIHeroManager>(ScreenType::ui_heroes);
    editBoardButton->interactable = true;
}

void UIHeroBoard::OnClick_EditHero() {
    UITutorialManager::Instance().NextTutorial(HomeStep::EditTeam);
    UIManager::Instance().ShowScreen<UIHeroSelected>(ScreenType::ui_heroes_selected);
}

void UIHeroBoard::OnClick_Fight() {
    UIManager::Instance().OnClick_Fight();
}

}  // namespace game
