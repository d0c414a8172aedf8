#pragma once

#include <vector>

#include "army/select/hero_group.h"
#include "ui/registry/popup_manager.h"

namespace game {

class Slot;

/// The map-selection scene's last step before a battle: the line-up, saved at every change, and the fight button.
class PopupSelectHero final : public PopupBase, public HeroRows {
public:
    Ref<Button> btnFight, btnClose;
    std::vector<Ref<Slot>> slotList;
    /// The map to play.
    int mapIndex = 0;

    void OnInit() override;
    void OnShow() override;

    /// False when every slot is taken.
    bool OnSelect(const HeroItem& heroItem);
    /// For a press on the card, which clears its own mark.
    void OnRemove(const HeroItem& heroItem);
    /// For a press on the slot, which empties itself.
    void OnRemove(CharacterType characterType);
    bool CheckSelected(CharacterType characterType) const { return FindSlot(characterType); }
    /// Whether every slot is empty.
    bool IsEmptySlot() const;
    void SetMapIndex(int index) { mapIndex = index; }

    void OnBtnFightClick();
    void OnBtnCloseClick() { OnHide(); }

private:
    Slot* FindSlot(CharacterType type) const;
};

}  // namespace game
