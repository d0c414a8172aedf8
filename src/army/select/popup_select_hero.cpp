/*
 * Keeps three things in step: the marks on the cards, the contents of the slots and the saved
 * team. Opening for the first time builds the cards and lays out the saved team. After that a
 * press on a card or a slot comes here, and the side that was pressed updates itself while this
 * class updates the other side and the save.
 */
#include "army/select/popup_select_hero.h"

#include "app/flow/scene_fade.h"
#include "army/select/hero_item.h"
#include "army/select/slot.h"
#include "data/modules/data_map.h"
#include "data/modules/data_solider.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "ui/localization/localization.h"
#include "ui/popups/ui_notify.h"

namespace game {

void PopupSelectHero::OnInit() {
    btnClose->onClick.Add(*this, &PopupSelectHero::OnBtnCloseClick);
    btnFight->onClick.Add(*this, &PopupSelectHero::OnBtnFightClick);
    for (const auto& slot : slotList) slot->OnInit();
    FillRows(*this);

    const auto& team = Data<DataSolider>().GetTeamList();
    for (std::size_t i = 0; i < team.size(); ++i) {
        HeroItem* card = FindCard(team[i]);
        // A saved kind without a card leaves its slot empty, and later kinds keep their positions.
        if (!card) continue;
        // Only marks the card. The press handler would add the kind to the team again, while the
        // team is being read.
        card->OnSelect();
        slotList.at(i)->OnSelect(*card);
    }
}

// The upgrade screen is in the same scene, so levels and locks may have changed since the last time.
void PopupSelectHero::OnShow() {
    for (auto* card : Cards()) {
        card->Refresh();
        if (auto* slot = FindSlot(card->characterType)) slot->OnSelect(*card);
    }
    // A popup that is already visible does not play its entrance again.
    if (!canvas->IsEnabled()) DoAppear();
    PopupBase::OnShow();
}

bool PopupSelectHero::OnSelect(const HeroItem& heroItem) {
    // An empty slot holds None, so searching for None finds the first free one.
    Slot* freeSlot = FindSlot(CharacterType::None);
    if (!freeSlot) return false;
    freeSlot->OnSelect(heroItem);
    Data<DataSolider>().AddTeam(heroItem.characterType);
    return true;
}

void PopupSelectHero::OnRemove(const HeroItem& heroItem) {
    Data<DataSolider>().RemoveTeam(heroItem.characterType);
    if (auto* slot = FindSlot(heroItem.characterType)) slot->OnRemove();
}

void PopupSelectHero::OnRemove(CharacterType characterType) {
    HeroItem* card = FindCard(characterType);
    // A kind without a card leaves the saved team as it is.
    if (!card) return;
    card->OnRemove();
    Data<DataSolider>().RemoveTeam(characterType);
}

bool PopupSelectHero::IsEmptySlot() const {
    return std::all_of(slotList.begin(), slotList.end(), [](const auto& slot) { return slot->IsEmpty(); });
}

Slot* PopupSelectHero::FindSlot(CharacterType type) const {
    for (const auto& slot : slotList) {
        if (slot->characterType == type) return slot.get();
    }
    return nullptr;
}

void PopupSelectHero::OnBtnFightClick() {
    // An empty team stops here, before the map index is stored or the scene changes.
    if (IsEmptySlot()) {
        UINotify::Instance().ShowNoti(Localization::Get("lb_team_empty"));
        return Log::Error("Slot empty");
    }
    Data<DataMap>().SetMapIndex(mapIndex);
    SceneFade::To(Constant::GAME_SCENE);
}

}  // namespace game
