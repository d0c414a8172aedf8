/*
 * Shows one chosen soldier and animates its arrival and departure. The screen hands over a card,
 * whose kind and level fill the slot; a press reports the kind back to the screen and then empties
 * the slot. Both slides move the same node and fade the same group, so each one stops the other
 * first.
 */
#include "army/line_up/ui_hero_slot.h"

#include "app/library/numbers.h"
#include "army/line_up/ui_hero_selected.h"
#include "army/line_up/ui_hero_selected_item.h"
#include "army/soldier_look.h"
#include "data/modules/data_solider.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"

namespace game {

namespace {

constexpr float kLift = 150;
constexpr float kAppearSeconds = 0.2f, kLeaveSeconds = 0.15f;

}  // namespace

void UIHeroSlot::OnInit(UIHeroSelected& manager) {
    manager_ = manager;
    btnHero->onClick.Add(*this, &UIHeroSlot::OnBtnHeroClick);
}

void UIHeroSlot::OnSelect(const UIheroSelectedItem& heroItem) {
    characterType = heroItem.characterType;
    objInfo->SetShown(true);
    objHero->SetShown(true);
    ShowSoldier(animAvt, characterType);
    imgBox->SetPicture(ClassBoxOf(characterType));
    tmpLevel->SetText(Utils::toLevelString(heroItem.level()));
    tmpCost->SetNumber(Data<DataSolider>().GetDataConfig(characterType).cost);
    EffAppear();
}

void UIHeroSlot::EffAppear() {
    // A leaving slide that ran on to its end would hide the soldier that has just taken the slot.
    StopSliding();
    recttHeroSlot->position = {0, kLift};
    MoveYTo(recttHeroSlot, 0, kAppearSeconds).Ease(Ease::OutBack);
    objHero->alpha = 0;
    Fade(objHero, 1, kAppearSeconds);
}

void UIHeroSlot::DiposeSlot() {
    // Cleared before the slide ends, so the slot already counts as empty and a second press during
    // the fade does nothing.
    characterType = CharacterType::None;
    StopSliding();
    Fade(objHero, 0, kLeaveSeconds);
    MoveYTo(recttHeroSlot, kLift, kLeaveSeconds).OnComplete(*this, [this] {
        objHero->SetShown(false);
        objInfo->SetShown(false);
    });
}

void UIHeroSlot::StopSliding() {
    KillTweens(*recttHeroSlot);
    KillTweens(*objHero);
}

void UIHeroSlot::EffFull() {
    PunchScale(node(), Vec2{0.07f}, 0.1f);
}

void UIHeroSlot::OnBtnHeroClick() {
    if (IsEmpty()) return;
    // Must come before DiposeSlot, which resets the kind that is passed here.
    if (manager_) manager_->RemoveSlot(characterType);
    DiposeSlot();
}

}  // namespace game
