#pragma once

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class Solider;
class Tile;

/// A card of the tray, which sells one kind of soldier. A tap buys onto the first free ground. Dragging it is
/// the InputManager's business.
class BuySoliderItem final : public Component {
public:
    CharacterType characterType = CharacterType::None;
    Ref<Button> btnBuy;
    Ref<Label> tmpCost, txtMergeLevel;
    Ref<Image> imgAvt;

    void OnInit(CharacterType type);
    int Cost() const;
    bool CheckCost() const;

    void OnBtnBuyClick();
    /// For these two the caller checks the price and the tile.
    Solider& OnBuySolider(Tile& tile);
    void OnMergeSolider(Tile& tile);
    void UpdateLevel(CharacterType type, int mergeLevel);
    void ReportPurchase() const;

    void Created() override;
    void Frame() override;

private:
    void OnWaveEvent();

    float shownDiscount_ = 0;
};

}  // namespace game
