/*
 * Stops and restarts the battle around the pause card. Show switches board input off before it
 * pauses the battle, and the continue button undoes both; Hide alone only closes the card.
 * Quitting goes through LeaveBattle, which the result popup uses as well.
 */
#include "ui/hud/popup_pause.h"

#include "app/constant.h"
#include "app/flow/scene_fade.h"
#include "battle/board/input_manager.h"
#include "battle/game_manager.h"
#include "data/modules/data_map.h"
#include "data/modules/data_tutorial.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"
#include "ui/registry/stacking.h"

namespace game {

namespace {

constexpr float kPopFrom = 0.85f, kPopSeconds = 0.2f;

}  // namespace

void PopupPause::Created() {
    btnContinute->onClick.Add(*this, &PopupPause::OnBtnContinueClick);
    btnQuit->onClick.Add(*this, &PopupPause::OnBtnQuitClick);
}

void PopupPause::Show() {
    isShow = true;
    node().SetActive(true);
    PopIn(content, kPopFrom, kPopSeconds);

    const auto& maps = Data<DataMap>();
    tmpCurrentMap->SetText(fmt::format("<color=#29F87C>{}</color> - {} <color=#29F87C>{}</color>",
                                       Localization::Get(maps.DataConfig().dataArray.at(maps.GetMapIndex()).name),
                                       Localization::Get("lb_level"), maps.GetStageDisplay()));
    btnQuit->interactable = Data<DataTutorial>().IsPass();

    auto& battle = GameManager::Instance();
    battle.inputManager->SetEnabled(false);
    battle.inputManager->OnPause();
    battle.Pause();
}

void PopupPause::Hide() {
    node().SetActive(false);
    isShow = false;
}

void PopupPause::OnBtnContinueClick() {
    auto& battle = GameManager::Instance();
    // Input that the tutorial or the battle's end has switched off stays off.
    if (isShow && !battle.IsOver()) battle.inputManager->SetEnabled(true);
    Hide();
    battle.Resume();
    Log::Info("OnBtnContinueClick:{} {}", Time::Scale(), battle.timeScale);
}

void PopupPause::OnBtnQuitClick() {
    // The scene fade runs on game time, which the pause has stopped.
    Time::SetScale(1);
    LeaveBattle();
}

void LeaveBattle() {
    SceneFade::To(Constant::HOME_SCENE_2);
    // The stop comes first, or it would silence the home music too.
    Sounds().StopAll(true);
    Sounds().PlaySoundLoop(Constant::BackGroundMusic);
}

}  // namespace game
