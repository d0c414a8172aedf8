#pragma once

#include "app/prelude.h"

namespace game {

class BuySoliderItem;
class CharacterVisual;
class DropGuide;
class GameCharacter;
class Solider;
class Tile;

/// Marks the area where a dropped soldier is sold. Its node has a BoxCollider and the tag kTag.
class Sell final : public Component {
public:
    static constexpr const char* kTag = "Sell";
};

/// Turns the finger on the board into moves: dragging a soldier to move, merge or sell it, dragging a card to buy, and
/// tapping a unit, the exarch or an offered tile. Switching it off lets go of whatever is held.
class InputManager final : public Component {
public:
    Ref<DropGuide> dropGuide;
    /// How fast what is dragged closes on the finger, in shares of the distance a second.
    float moveSpeed = 1;

    /// The unit under this touch, and the one whose card is open.
    Ref<GameCharacter> charSelected, charInfo;
    /// The card being dragged, and the ghost of its soldier.
    Ref<BuySoliderItem> buyItem;
    Ref<CharacterVisual> visual;

    void OnSelect();
    void MoveSoilder();
    void OnRelease();
    /// Cancels the touch in progress.
    void OnPause();
    void SetEnable(bool isEnable) { SetEnabled(isEnable); }
    /// A card has been dragged out of its place, so bringing it back is no tap on it.
    bool IsDraggingCard() const { return buyItem && hasLeftCard_; }
    /// Lets go of a unit that has left the board.
    void Forget(GameCharacter& unit);

    void Frame() override;
    void Disabled() override;

private:
    void Begin(Vec2 point);
    void PickUpCard(BuySoliderItem& card);
    void PickUpUnit(GameCharacter& unit);
    void Claim(Tile& tile);
    void DropSoldier(Solider& held);
    void DropCard(BuySoliderItem& card);
    void ShowInfo(GameCharacter& unit);
    void OnSwap(Solider& held, Tile& tileTarget);
    /// Puts a held soldier back, or the ghost away.
    void EmptyHand();

    Vec2 touchStart_{0};
    Ref<BuySoliderItem> pressedCard_;
    bool isBegan_ = false, isSelected_ = false;
    /// The finger has left the spot where it came down, and has taken something along.
    bool hasTravelled_ = false, isMove_ = false;
    bool hasLeftCard_ = false;
};

}  // namespace game
