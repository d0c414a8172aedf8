#pragma once

#include <vector>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class HeroItem;

/// One row of cards in a recycling list.
class HeroGroup : public Component {
public:
    static constexpr int kCardsInRow = 4;

    std::vector<Ref<HeroItem>> heroItemList;

    /// Swaps its cards for those of row `idx`.
    void ScrollCellIndex(int idx);

private:
    virtual HeroItem& SpawnCard();
};

/// A row of the upgrade screen's cards.
class HeroGroup_2 final : public HeroGroup {
private:
    HeroItem& SpawnCard() override;
};

/// The list of every soldier kind, in rows of cards, that the upgrade screen and the team popup both have.
class HeroRows {
public:
    /// Tall enough to hold every row at once, so that the cards keep their marks and their order.
    Ref<RecyclingView> scrollRect;
    Ref<Button> btnSort;

    /// Puts the highest level first.
    void OnBtnSortClick();

protected:
    void FillRows(const Object& owner);
    /// In the order in which they are shown.
    std::vector<HeroItem*> Cards() const;
    HeroItem* FindCard(CharacterType type) const;

private:
    std::vector<HeroGroup*> Rows() const;
};

}  // namespace game
