#pragma once

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class HeroItem;

/// One place in the team popup's line-up.
class Slot final : public Component {
public:
    Ref<Button> btnHero;
    /// The ground shows while the slot is empty, and the other two while it is not.
    Ref<Node> objGround, objHero, objInfo;
    Ref<Label> tmpLevel, tmpCost;
    Ref<Image> imgAvt, imgBox;

    CharacterType characterType = CharacterType::None;

    bool IsEmpty() const { return characterType == CharacterType::None; }

    void OnInit();
    void OnSelect(const HeroItem& heroItem);
    void OnRemove() { Hold(CharacterType::None); }
    void OnBtnHeroClick();

private:
    void Hold(CharacterType type);
};

}  // namespace game
