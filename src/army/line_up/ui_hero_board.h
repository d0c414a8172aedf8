#pragma once

#include <vector>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class UIHeroSelected;

/// One place on the team board. It stays hidden until it is filled and told to appear.
class UIHeroBoardItem final : public Component {
public:
    Ref<Skeleton> animAvt;
    Ref<Image> imgBox;
    Ref<Label> tmpName;
    Ref<CanvasGroup> canvasGroup;
    /// They bring `canvasGroup` back into view.
    std::vector<Tween> effAppears;
    bool isEmpty = true;

    /// None empties it.
    void Initiate(CharacterType heroType);
    void Appear();
};

/// The home page on which the team stands, with the ways to upgrade it, change it and send it into battle.
class UIHeroBoard final : public Component {
public:
    std::vector<Ref<UIHeroBoardItem>> slotList;
    Ref<Button> editBoardButton;
    /// The board follows this screen, whichever button opened it.
    Ref<UIHeroSelected> lineUpScreen;

    void Initiate();
    /// Takes the kind in each slot, None for an empty one.
    void LoadHeroItem(const std::vector<CharacterType>& heroList);
    void OnClick_HeroBoard();
    void OnClick_EditHero();
    void OnClick_Fight();

    void FirstFrame() override;

private:
    Routine IEffAppear();
    Routine CheckTutorial();

    RoutineHandle appearing_;
};

}  // namespace game
