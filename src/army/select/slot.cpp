/*
 * Shows the kind held by one place of the team popup. Filling and emptying both go through Hold,
 * which keeps the three nodes in line with the kind. Neither touches the saved team, which is the
 * popup's part.
 */
#include "army/select/slot.h"

#include "army/select/hero_item.h"
#include "army/select/popup_select_hero.h"
#include "army/soldier_look.h"
#include "data/modules/data_solider.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/registry/popup_manager.h"

namespace game {

void Slot::OnInit() {
    OnRemove();
    btnHero->onClick.Add(*this, &Slot::OnBtnHeroClick);
}

void Slot::OnSelect(const HeroItem& heroItem) {
    // Comes first because the lines below read `characterType`.
    Hold(heroItem.characterType);
    imgAvt->SetPicture(PortraitOf(characterType, heroItem.level()));
    imgBox->SetPicture(ClassBoxOf(characterType));
    tmpLevel->SetText(PlainLevelText(heroItem.level()));
    tmpCost->SetNumber(Data<DataSolider>().GetDataConfig(characterType).cost);
}

void Slot::OnBtnHeroClick() {
    // The popup needs the kind, so it is told before the slot forgets it.
    PopupManager::Instance().GetPopup<PopupSelectHero>()->OnRemove(characterType);
    OnRemove();
}

void Slot::Hold(CharacterType type) {
    characterType = type;
    objGround->SetActive(IsEmpty());
    objHero->SetActive(!IsEmpty());
    objInfo->SetActive(!IsEmpty());
}

}  // namespace game
