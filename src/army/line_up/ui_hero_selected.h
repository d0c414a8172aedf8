#pragma once

#include <map>
#include <vector>

#include "data/kinds.h"
#include "ui/framework/ui_screen_base.h"

namespace game {

class UIHeroSlot;
class UIheroSelectedItem;

/// The home scene's screen for choosing the kinds that go into battle. The line-up is saved when the screen hides.
class UIHeroSelected final : public UIScreenBase {
public:
    Ref<Button> btnClose;
    std::vector<Ref<UIHeroSlot>> slotList;
    Template heroItemPf;
    Ref<Node> cardGrid;
    /// Raised at every hide with the kind in each slot, None for an empty one.
    Signal<const std::vector<CharacterType>&> OnCloseEvent;

    void OnInitiate() override;
    void OnShow() override;
    void OnHide() override;

    void OnHeroSelected(UIheroSelectedItem& heroItem);
    void OnHeroUnselected(const UIheroSelectedItem& heroItem);
    /// Takes the mark off the card of a kind that has left its slot.
    void RemoveSlot(CharacterType characterType);
    UIheroSelectedItem* GetHeroItem(CharacterType type) const;
    /// Whether every slot is empty.
    bool IsEmptySlot() const;
    void OnBtnCloseClick();

private:
    void CreateItems();
    void LayOutSavedTeam();
    UIHeroSlot* FindSlot(CharacterType type) const;

    std::map<CharacterType, Ref<UIheroSelectedItem>> dicHeroItems_;
};

}  // namespace game
