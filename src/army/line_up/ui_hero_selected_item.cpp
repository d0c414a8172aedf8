/*
 * Turns the state of one kind into a card's look and passes its presses to the line-up screen. The
 * kind and the screen come in through Initiate, which must run before a press can be handled.
 */
#include "army/line_up/ui_hero_selected_item.h"

#include "app/library/numbers.h"
#include "army/line_up/ui_hero_selected.h"
#include "engine/render/canvas.h"
#include "engine/ui/label.h"

namespace game {

namespace {
constexpr float kSelectedGrey = 0.65f;
}

void UIheroSelectedItem::Initiate(UIHeroSelected& manager, CharacterType heroType) {
    manager_ = manager;
    characterType = heroType;
    RefreshUI();
}

void UIheroSelectedItem::RefreshUI() {
    ShowKind(level());
    tmpLevel->SetText(isUnLock ? Utils::toLevelString(level()) : "");
    objSelect->SetActive(false);
    objLock->SetActive(!isUnLock);
    SetGrey(isUnLock ? 0 : 1);
    // Puts back the mark that was hidden above. On a locked card the call returns at once, so the
    // full grey stays.
    IsSelected(isSelected_);
}

void UIheroSelectedItem::IsSelected(bool isSelected) {
    if (!isUnLock) return;
    isSelected_ = isSelected;
    objSelect->SetActive(isSelected);
    SetGrey(isSelected ? kSelectedGrey : 0);
}

void UIheroSelectedItem::OnBtnHeroClick() {
    if (!isUnLock) return ShowLockedToast();
    manager_->OnHeroSelected(*this);
}

void UIheroSelectedItem::OnClick_Unselected() {
    // The mark is already off when the screen hears of it.
    IsSelected(false);
    manager_->OnHeroUnselected(*this);
}

void UIheroSelectedItem::SetGrey(float factor) {
    for (const auto& effect : effUnclockCards) effect->effectFactor = factor;
}

}  // namespace game
