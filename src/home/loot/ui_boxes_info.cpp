/*
 * Presents one loot box with a single action, kept as a callback from ShowInfo until a button runs
 * it or the panel hides. The stage picks the button, and both buttons lead to Act.
 */
#include "home/loot/ui_boxes_info.h"

#include "data/modules/data_tutorial.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/loot/loot_tutorial.h"
#include "ui/framework/ui_manager.h"

namespace game {

using Constant::LootStage;

void UIBoxesInfo::ShowInfo(const UIBoxInfoParam& param) {
    node().SetActive(true);
    // A fade still running from an earlier Hide would otherwise switch the node off again after
    // this show.
    StopAllRoutines();
    KillTweens(*canvasGroup);
    canvasGroup->alpha = 1;
    UIManager::Instance().panelOnBack = {*this, &UIBoxesInfo::OnBack};
    onClickEvent_ = param.OnClickButton;
    txtBoxName->SetText(param.boxName);
    imgIcon->SetPicture(param.sprIcon);
    txtButton->SetText(param.buttonContent);
    txtGemOpen->SetText(param.buttonContent);
    // Each button answers to its own stage, so any third stage shows neither.
    buttonStartCooldown->SetShown(param.stage == LootStage::CanTransport);
    buttonOpenNow->SetShown(param.stage == LootStage::Transporting);
    StartRoutine(DropChest());
    LootTutorial::Offer(&buttonStartCooldown->node(), HomeStep::StartTransport);
}

void UIBoxesInfo::Hide() {
    onClickEvent_ = {};
    UIManager::Instance().panelOnBack = {};
    StartRoutine(FadeOut());
}

// Meanwhile it keeps the second half of a double tap from the fight button behind it.
Routine UIBoxesInfo::FadeOut() {
    co_await Fade(canvasGroup, 0, 0.25f);
    node().SetActive(false);
}

void UIBoxesInfo::Withdraw(const Object& box) {
    // The callback's owner tells whose offer is on show; once hidden, the panel holds none.
    if (onClickEvent_.IsOwnedBy(box)) Hide();
}

void UIBoxesInfo::OnBack() {
    if (Data<DataTutorial>().IsPassFullTutorial()) Hide();
}

Routine UIBoxesInfo::DropChest() {
    KillTweens(imgIcon->node());
    imgIcon->node().position = {0, 400};
    co_await MoveYTo(imgIcon->node(), 0, 0.25f).Delay(0.2f).Ease(Ease::OutBounce);
    PunchScale(imgIcon->node(), Vec2{0.2f}, 0.2f);
}

void UIBoxesInfo::Act() {
    // The callback is taken out before it runs, so another press during the fade cannot repeat the
    // action.
    std::exchange(onClickEvent_, {})();
    Hide();
}

}  // namespace game
