#pragma once

#include <string>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

/// A card of the daily shop. It sells one kind's experience for gold, once for each level of that kind.
class DailyShopItem final : public Component {
public:
    Ref<Label> txtTittle, txtMaxBP, txtCurentBP, txtPrice;
    /// What the reward popup shows beside the amount.
    std::string imgDefaultIcon;
    Ref<Image> imgSoliderAva, blockBG;
    Ref<Slider> imgExpSlider;
    Ref<Button> btnBuyClick;
    /// The offer itself, and the looks that replace or mark it.
    Ref<Node> offerGO, lockGO, emptyGO, effGo, soldOut;

    /// None on a card that is empty or locked.
    CharacterType Type() const { return type_; }

    /// Offers the kind at its present level.
    void Setup(CharacterType type, const std::string& bg);
    void SetEmpty();
    void Lock();
    void OnBtnBuyClickHandle();

    void FirstFrame() override;
    /// Puts the highlight out. It comes back with the card's next offer.
    void Disabled() override;

private:
    enum class Look { Locked, Empty, OnSale, SoldOut };

    void SetLook(Look look);
    void ShowExperience();
    bool IsBought() const;

    CharacterType type_ = CharacterType::None;
    int maxBP_ = 0, price_ = 0;
};

}  // namespace game
