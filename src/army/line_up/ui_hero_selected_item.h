#pragma once

#include <vector>

#include "army/soldier_card.h"

namespace game {

class UIHeroSelected;

/// A card of the line-up screen. While its kind is in a slot, `objSelect` covers it and takes its presses.
class UIheroSelectedItem final : public SoldierCard {
public:
    std::vector<Ref<GreyOut>> effUnclockCards;

    void Initiate(UIHeroSelected& manager, CharacterType heroType);
    void RefreshUI();
    /// Does nothing on a locked card.
    void IsSelected(bool isSelected);
    void OnBtnHeroClick() override;
    void OnClick_Unselected();

private:
    void SetGrey(float factor);

    Ref<UIHeroSelected> manager_;
    bool isSelected_ = false;
};

}  // namespace game
