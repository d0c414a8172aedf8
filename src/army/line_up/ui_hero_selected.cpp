/*
 * Lets the player put soldier kinds into the team's slots and take them out again. The saved team
 * is laid out by pressing its cards in code, so it takes the same path as the player's own
 * choices. The slots hold the working line-up until the screen hides; OnHide then reads them in
 * order, saves the team and sends it to the listeners of OnCloseEvent.
 */
#include "army/line_up/ui_hero_selected.h"

#include "army/line_up/ui_hero_selected_item.h"
#include "army/line_up/ui_hero_slot.h"
#include "army/soldier_look.h"
#include "data/modules/data_solider.h"
#include "engine/ui/controls.h"
#include "ui/home/ui_tutorial_manager.h"

namespace game {

void UIHeroSelected::OnInitiate() {
    btnClose->onClick.Add(*this, &UIHeroSelected::OnBtnCloseClick);
    CreateItems();
    // The slots need this screen before LayOutSavedTeam puts anything into them.
    for (const auto& slot : slotList) slot->OnInit(*this);
    // The back key hides the screen even before its first show, and that must save the team as it is.
    LayOutSavedTeam();
}

void UIHeroSelected::CreateItems() {
    for (int kind = 0; kind < kSoldierKinds; ++kind) {
        auto& item = cardGrid->Instantiate(heroItemPf).Require<UIheroSelectedItem>();
        item.Initiate(*this, static_cast<CharacterType>(kind));
        dicHeroItems_.emplace(item.characterType, item);
    }
}

void UIHeroSelected::LayOutSavedTeam() {
    for (const CharacterType type : Data<DataSolider>().GetTeamList()) {
        // Entries without a card are passed over.
        if (auto* item = GetHeroItem(type)) item->OnBtnHeroClick();
    }
}

void UIHeroSelected::OnShow() {
    for (const auto& [type, item] : dicHeroItems_) item->RefreshUI();
    // The slots are cleared before the team is laid out again; otherwise the presses would find
    // the old line-up still in place.
    for (const auto& slot : slotList) slot->DiposeSlot();
    LayOutSavedTeam();

    auto& tutorial = UITutorialManager::Instance();
    Log::Error("[OnShow]UITutorialManager.instance.StepCurr:{0}", tutorial.StepCurr());
    if (tutorial.StepCurr() == HomeStep::PickArcher)
        tutorial.AddToTutorial(GetHeroItem(CharacterType::Archer)->node(), HomeStep::PickArcher);
}

void UIHeroSelected::OnHide() {
    std::vector<CharacterType> lineUp;
    // An empty slot adds None, so the list keeps each soldier's position and the board can match
    // it by index.
    for (const auto& slot : slotList) lineUp.push_back(slot->characterType);
    // Saved before the event, so a listener that reads the data finds the new team.
    Data<DataSolider>().SetTeam(lineUp);
    OnCloseEvent(lineUp);
}

void UIHeroSelected::OnHeroSelected(UIheroSelectedItem& heroItem) {
    Log::Error("OnHeroSelected:{0}", NameOf(heroItem.characterType));
    // Free slots are those holding None, and the first in order is taken.
    auto* freeSlot = FindSlot(CharacterType::None);
    if (!freeSlot) {
        // With no slot free, all of them play the effect and the card stays unmarked.
        for (const auto& slot : slotList) slot->EffFull();
        return;
    }
    freeSlot->OnSelect(heroItem);
    heroItem.IsSelected(true);

    auto& tutorial = UITutorialManager::Instance();
    // Only the archer, and only during its own step, moves the tutorial on to the close button.
    if (heroItem.characterType != CharacterType::Archer || tutorial.StepCurr() != HomeStep::PickArcher) return;
    tutorial.NextTutorial(HomeStep::PickArcher);
    tutorial.AddToTutorial(btnClose->node(), HomeStep::CloseTeam);
}

void UIHeroSelected::OnHeroUnselected(const UIheroSelectedItem& heroItem) {
    // A kind that stands in no slot changes nothing.
    if (auto* slot = FindSlot(heroItem.characterType)) slot->DiposeSlot();
}

void UIHeroSelected::RemoveSlot(CharacterType characterType) {
    // The counterpart for the card: it takes off the mark that OnHeroSelected set.
    if (auto* item = GetHeroItem(characterType)) item->IsSelected(false);
}

UIheroSelectedItem* UIHeroSelected::GetHeroItem(CharacterType type) const {
    const auto found = dicHeroItems_.find(type);
    return found == dicHeroItems_.end() ? nullptr : found->second.get();
}

UIHeroSlot* UIHeroSelected::FindSlot(CharacterType type) const {
    for (const auto& slot : slotList) {
        if (slot->characterType == type) return slot.get();
    }
    return nullptr;
}

bool UIHeroSelected::IsEmptySlot() const {
    // True only when all slots are empty; one filled slot among free ones gives false.
    return std::all_of(slotList.begin(), slotList.end(), [](const auto& slot) { return slot->IsEmpty(); });
}

void UIHeroSelected::OnBtnCloseClick() {
    // The step ends before Hide, while the screen is still up.
    UITutorialManager::Instance().NextTutorial(HomeStep::CloseTeam);
    Hide();
}

}  // namespace game
