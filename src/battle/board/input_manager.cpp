/*
 * Follows one touch from press to release and turns it into a selection, a drag or a drop. Begin
 * resets the state, OnSelect picks up at most one thing per touch, MoveSoilder drags it, and
 * OnRelease empties the hand before acting on what was in it. Either charSelected holds a unit, or
 * buyItem and visual hold a card and its ghost. The CanMergeOn and CanLandOn rules serve both the
 * guide and the drop, so the marks shown agree with what letting go does.
 */
#include "battle/board/input_manager.h"

#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/board/buy_solider_item.h"
#include "battle/board/drop_guide.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/presentation/character_visual.h"
#include "battle/presentation/effects.h"
#include "battle/units/exarch.h"
#include "battle/units/solider.h"
#include "data/modules/data_tutorial.h"
#include "engine/core/input.h"
#include "engine/ui/touch.h"
#include "engine/world/collider.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/popup_exarch.h"

namespace game {

namespace {

/// A finger trembles by this much in a tap.
constexpr float kTapSlop = 14 * kWorldPerCanvas;

GameManager& Battle() {
    return GameManager::Instance();
}

Tile* TileUnderFinger() {
    return Battle().landManager->GetTileAt(Input::PointerPosition());
}

GameCharacter* UnitAt(Vec2 point) {
    for (BoxCollider* hit : CollidersAt(point)) {
        if (auto* unit = hit->node().Get<GameCharacter>()) return unit;
    }
    return nullptr;
}

BuySoliderItem* CardAt(Vec2 point) {
    // The touch may land on a child of the card, such as its picture, so the parents are searched.
    const Node* touched = Touches::HitTest(point);
    return touched ? touched->GetInParents<BuySoliderItem>() : nullptr;
}

bool IsOverSellArea(Vec2 point) {
    const auto hits = CollidersAt(point);
    return std::any_of(hits.begin(), hits.end(), [](BoxCollider* hit) { return hit->node().tag == Sell::kTag; });
}

bool CanMergeOn(Solider& held, const Tile& tile) {
    auto* other = tile.user.As<Solider>();
    return other && other != &held && held.CanMerge(*other);
}

bool CanMergeOn(const BuySoliderItem& card, const Tile& tile) {
    auto* other = tile.user.As<Solider>();
    // A card sells at the current merge level, so it merges only with a soldier of the same kind
    // at just that level.
    return other && tile.isGround && other->characterType == card.characterType &&
           other->mergeLevel == Battle().stageManager->GetSoliderLevelMerge();
}

bool IsFreeToMove(const GameCharacter& unit) {
    const auto* move = unit.GetComp<SoliderMove>();
    return move && move->isActive;
}

bool CanLandOn(Solider& held, const Tile& tile) {
    // A merge asks neither for ground nor for freedom to move. A plain move needs both, and a swap
    // also needs the other unit to be free.
    if (CanMergeOn(held, tile)) return true;
    return tile.isGround && IsFreeToMove(held) && (tile.IsEmpty() || IsFreeToMove(tile.user));
}

bool CanLandOn(const BuySoliderItem& card, const Tile& tile) {
    return tile.isGround && (tile.IsEmpty() || CanMergeOn(card, tile));
}

template <class Held>
void Guide(DropGuide& guide, Held& held) {
    const Tile* tile = TileUnderFinger();
    guide.Show(tile && CanLandOn(held, *tile) ? tile : nullptr,
               [&held](const Tile& other) { return CanMergeOn(held, other); });
}

}  // namespace

void InputManager::Frame() {
    const auto touch = Input::CurrentTouch();
    if (!touch || Battle().IsOver() || Battle().IsCovered()) return;

    switch (touch->phase) {
        case TouchPhase::Began: Begin(touch->position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Once set, this holds for the rest of the touch: a finger that returns to its start
            // is still dragging.
            if (Length(touch->position - touchStart_) > kTapSlop) hasTravelled_ = true;
            if (hasTravelled_) MoveSoilder();
            break;
        // Both endings empty the hand, so they return before the guide could be drawn again.
        case TouchPhase::Ended: return OnRelease();
        case TouchPhase::Cancelled: return OnPause();
    }

    // Drawn again even under a resting finger, since the board may change beneath it.
    if (auto* held = charSelected.As<Solider>()) Guide(dropGuide, *held);
    if (buyItem) Guide(dropGuide, *buyItem);
}

void InputManager::Disabled() {
    // When the whole scene goes there is nothing to put back.
    if (!IsEnabled()) OnPause();
}

void InputManager::Begin(Vec2 point) {
    // Lets go of anything left from a touch whose end was never seen here.
    OnPause();
    isBegan_ = true;
    hasTravelled_ = hasLeftCard_ = false;
    touchStart_ = point;
    // On the interface nothing is picked up yet. MoveSoilder does it once the finger travels, so a
    // plain tap on a card is left to its button.
    if (!Touches::IsPointerOverInterface()) return OnSelect();

    // A quick finger has left the card by its first move, so the card is noted now.
    pressedCard_ = CardAt(point);
}

void InputManager::OnSelect() {
    // MoveSoilder calls this on every move, and only the first call in a touch may pick something
    // up.
    if (isSelected_) return;
    isSelected_ = true;
    isMove_ = false;
    if (const auto shown = std::exchange(charInfo, {})) shown->OnHideInfo();

    const Vec2 point = Input::PointerPosition();
    if (auto* card = pressedCard_ ? pressedCard_.get() : CardAt(point)) return PickUpCard(*card);
    // Any other part of the interface shields the board beneath it.
    if (Touches::IsPointerOverInterface()) return;

    Tile* tile = TileUnderFinger();
    if (tile && tile->allowSelect && !tile->isGround) return Claim(*tile);
    // Whoever stands on the tile comes before a neighbour who leans into it.
    if (tile && tile->user) return PickUpUnit(tile->user);
    if (auto* unit = UnitAt(point)) PickUpUnit(*unit);
}

void InputManager::PickUpCard(BuySoliderItem& card) {
    // Until the tutorial is passed cards cannot be dragged; the tap on a card does not go through
    // here.
    if (!Data<DataTutorial>().IsPass()) return;
    if (!card.CheckCost()) return Battle().ShowNotEnough("lb_food");

    const int level = Battle().stageManager->GetSoliderLevelMerge();
    buyItem = card;
    visual = ObjectManager::Instance().SpawnCharacterVisual(Battle().gameLocation->playerLocation);
    visual->OnInit(card.characterType, level);
    visual->node().SetWorldPosition(card.node().WorldPosition());
    visual->OnSelect();
    Battle().OnSelectSolider(card.characterType, level);
}

void InputManager::PickUpUnit(GameCharacter& unit) {
    if (auto* exarch = dynamic_cast<Exarch*>(&unit)) {
        // The exarch never becomes charSelected, so it can be neither dragged nor dropped.
        GUIManager::Instance().popupExarch->SetData(exarch->characterType);
        return Observer::Instance().InvokeEvent(ObserverKey::SELECT_EXARCH, Ref(exarch));
    }
    unit.OnSelect();
    // Units other than soldiers are held too, but only so that letting go can show their info.
    charSelected = unit;
    if (charSelected.As<Solider>()) Battle().OnSelectSolider(unit.characterType, unit.mergeLevel);
}

void InputManager::Claim(Tile& tile) {
    tile.BuildGround();
    // Without this GetEmptyGround would never find the new ground for a purchase.
    Battle().landManager->AddGround(tile);
    Battle().landManager->HideSelect();
    PlayEffect(EffectType::NewGround, tile.Position());
}

void InputManager::MoveSoilder() {
    // After OnPause has cancelled a touch, the finger still on the screen picks nothing up until
    // it comes down anew.
    if (!isBegan_) return;
    OnSelect();

    if (auto* held = charSelected.As<Solider>()) {
        isMove_ = held->isTouching = true;
        held->ShowShadow();
        if (auto* move = held->GetComp<SoliderMove>()) move->Move(Input::PointerPosition(), moveSpeed);
    } else if (buyItem && visual) {
        isMove_ = true;
        // Stays true once the finger has been off the card, even if it comes back.
        hasLeftCard_ = hasLeftCard_ || CardAt(Input::PointerPosition()) != buyItem.get();
        visual->Move(Input::PointerPosition(), moveSpeed);
        Battle().OnBuySolider();
    }
}

void InputManager::OnRelease() {
    // Copied first because OnPause clears both. It leaves isMove_ alone, which the code below
    // still needs to tell a drag from a tap.
    const auto unit = charSelected;
    const auto card = buyItem;
    OnPause();

    if (auto* soldier = unit.As<Solider>()) {
        DropSoldier(*soldier);
    } else if (unit && !isMove_) {
        ShowInfo(unit);
    } else if (card) {
        DropCard(card);
    }
}

void InputManager::DropSoldier(Solider& held) {
    if (IsOverSellArea(Input::PointerPosition())) {
        // Selling gives back half the soldier's present value: 40 returns 20.
        Battle().soliderManager->AddStamina(Battle().GetbuyValue(held) / 2);
        return held.OnDispose();
    }
    if (!isMove_) return ShowInfo(held);

    Tile* tile = TileUnderFinger();
    // Nothing has to be undone here, as OnPause has already released the soldier.
    if (!tile || tile == held.tile.get() || !CanLandOn(held, *tile)) return;
    // What remains after a merge is ruled out is an empty tile or a swap, and SwapTile takes both.
    if (!CanMergeOn(held, *tile)) return OnSwap(held, *tile);
    tile->user->OnMerge();
    held.OnDispose();
}

void InputManager::OnSwap(Solider& held, Tile& tileTarget) {
    if (auto* move = held.GetComp<SoliderMove>()) move->SwapTile(tileTarget);
}

void InputManager::DropCard(BuySoliderItem& card) {
    Tile* tile = TileUnderFinger();
    // Letting go away from the ground cancels the purchase without a message; ground that is taken
    // gets one.
    if (!tile || !tile->isGround) return;
    if (!CanLandOn(card, *tile)) return Battle().ShowNotEnough("slot");
    // The price may have risen during the drag.
    if (!card.CheckCost()) return Battle().ShowNotEnough("lb_food");

    // Noted before the purchase, which fills an empty tile and would make it look like a merge.
    const bool isMerge = !tile->IsEmpty();
    if (isMerge) {
        card.OnMergeSolider(*tile);
    } else {
        card.OnBuySolider(*tile);
    }
    card.ReportPurchase();
    Battle().ReportAction(isMerge ? "DRAG_TO_MERGE" : "DRAG_TO_EMPTY");
}

void InputManager::ShowInfo(GameCharacter& unit) {
    unit.OnShowInfo();
    charInfo = unit;
}

void InputManager::OnPause() {
    isSelected_ = isBegan_ = false;
    pressedCard_ = {};
    EmptyHand();
}

void InputManager::Forget(GameCharacter& unit) {
    if (charInfo.get() == &unit) charInfo = {};
    if (charSelected.get() == &unit) EmptyHand();
}

void InputManager::EmptyHand() {
    // The fields are cleared before any call goes out, so code that calls back into this class
    // finds the hand empty.
    auto* soldier = std::exchange(charSelected, {}).As<Solider>();
    const auto ghost = std::exchange(visual, {});
    buyItem = {};
    // OnPause also runs at the start of each touch, mostly with an empty hand, and must not
    // announce a release then.
    if (!soldier && !ghost) return;

    if (soldier) soldier->OnRelease();
    if (ghost) {
        ghost->OnRelease();
        ghost->OnDispose();
        ObjectManager::DesTroysGameOject(ghost->node());
    }
    dropGuide->Hide();
    Battle().OnReleaseSolider();
}

}  // namespace game
