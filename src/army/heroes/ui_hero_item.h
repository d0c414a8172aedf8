#pragma once

#include <vector>

#include "army/soldier_card.h"

namespace game {

/// A card of the hero upgrade screen, with a badge while the kind has the experience for its next level.
class UIHeroItem final : public SoldierCard {
public:
    Ref<Node> objCover;
    Ref<Notify> notify;
    std::vector<Ref<GreyOut>> greyEffects;
    /// Only an unlocked card reports its press.
    Callback<UIHeroItem&> OnClickEvent;

    void Initiate(CharacterType heroType, Callback<UIHeroItem&> OnClickHandle);
    void RefreshUI();
    void SetLock();
    void UpdateExp();
    void OnBtnHeroClick() override;
};

}  // namespace game
