#pragma once

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class UIHeroSelected;
class UIheroSelectedItem;

/// One place in the line-up. Its soldier drops in when chosen and lifts away when pressed.
class UIHeroSlot final : public Component {
public:
    Ref<Button> btnHero;
    Ref<CanvasGroup> objHero, objInfo;
    Ref<Label> tmpLevel, tmpCost;
    Ref<Image> imgBox;
    Ref<Skeleton> animAvt;
    /// The part that slides.
    Ref<Node> recttHeroSlot;

    CharacterType characterType = CharacterType::None;

    bool IsEmpty() const { return characterType == CharacterType::None; }

    void OnInit(UIHeroSelected& manager);
    void OnSelect(const UIheroSelectedItem& heroItem);
    void DiposeSlot();
    void OnBtnHeroClick();
    void EffAppear();
    void EffFull();

private:
    void StopSliding();

    Ref<UIHeroSelected> manager_;
};

}  // namespace game
