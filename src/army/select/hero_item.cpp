/*
 * Handles the look and the presses of two sorts of card. A press on a popup card asks the popup
 * for a slot and marks the card by the answer; a press on an upgrade card makes it the screen's
 * current soldier. Both share Refresh, which reaches each sort's own SetLock.
 */
#include "army/select/hero_item.h"

#include "army/select/popup_select_hero.h"
#include "army/select/screen_solider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/registry/popup_manager.h"
#include "ui/registry/screen_manager.h"

namespace game {

std::string PlainLevelText(int level) {
    return fmt::format("Lv. {}", level);
}

void HeroItem::OnInit(int idx) {
    characterType = static_cast<CharacterType>(idx);
    isSelect = false;
    Refresh();
}

void HeroItem::Refresh() {
    // The portrait is that of level 1 whatever the kind's level, which only the text shows.
    ShowKind(1);
    tmpLevel->SetText(PlainLevelText(level()));
    SetLock();
}

void HeroItem::SetLock() {
    objLock->SetActive(!isUnLock);
    objSelect->SetActive(isUnLock);
    objCover->SetActive(isSelect || !isUnLock);
}

void HeroItem::OnBtnHeroClick() {
    if (!isUnLock) return Log::Error("Solider is lock");
    auto& popup = *PopupManager::Instance().GetPopup<PopupSelectHero>();
    if (isSelect) popup.OnRemove(*this);
    // A marked card ends up unmarked without asking for a slot. An unmarked one stays so when all
    // slots are taken.
    SetSelected(!isSelect && popup.OnSelect(*this));
}

void HeroItem::OnSelect() {
    SetSelected(true);
}

void HeroItem::OnRemove() {
    if (!isUnLock) return Log::Error("err");
    SetSelected(false);
}

void HeroItem::SetSelected(bool selected) {
    isSelect = selected;
    objCover->SetActive(selected);
}

void HeroItem_2::OnInit(int idx) {
    HeroItem::OnInit(idx);
    ShowSelection(false);
}

// Leaves `objSelect` alone, since here it is the highlight, which must survive a refresh.
void HeroItem_2::SetLock() {
    objLock->SetActive(!isUnLock);
    imgCover->SetEnabled(!isUnLock);
}

void HeroItem_2::OnBtnHeroClick() {
    if (isUnLock) OnSelectSolider();
}

void HeroItem_2::OnSelectSolider() {
    ScreenManager::Instance().GetScreen<ScreenSolider>()->OnSelect(*this);
    ShowSelection(true);
}

void HeroItem_2::ShowSelection(bool selected) {
    objSelect->SetActive(selected);
    objBgSelect->SetActive(selected);
}

}  // namespace game
