#pragma once

#include "app/prelude.h"

namespace game {

struct ItemsInGame;

/// The card of one item out of a chest: gold, a soldier's experience, or a new soldier.
class RewardLootItem final : public Component {
public:
    Ref<Node> goGold, goSoldier, recttContent;
    /// Shown for a new soldier only.
    Ref<Node> goNew;
    Ref<Label> txtTittle, txtAmountGold, txtBpSoldier;
    Ref<Skeleton> animSoldier;
    Ref<Image> imgBoxSoldier;

    /// `isNew` says whether the soldier was locked when the pack was rolled. The card stands at its full size until it
    /// appears.
    void Init(const ItemsInGame& item, bool isNew);
    /// Flies the card in from below.
    void OnAppear();

private:
    void ShowSoldier(const ItemsInGame& item, bool isNew);
};

}  // namespace game
