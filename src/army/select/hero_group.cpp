/*
 * Builds the list of soldier kinds as rows of cards and sorts it by level. The scroll view asks
 * for a row by index, and the row spawns cards for its share of the kinds. Searches and sorting
 * work on the cards that the rows hold at that moment, so FillRows must come first.
 */
#include "army/select/hero_group.h"

#include "app/pooling/object_manager.h"
#include "army/select/hero_item.h"
#include "data/modules/data_solider.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"

namespace game {

void HeroGroup::ScrollCellIndex(int idx) {
    for (; !heroItemList.empty(); heroItemList.pop_back())
        ObjectManager::DesTroysGameOject(heroItemList.back()->node());

    // The last row may be short: with 10 kinds, row 2 starts at 8 and ends at 10, not 12, so it
    // gets two cards.
    const int end = std::min((idx + 1) * kCardsInRow, Data<DataSolider>().SoliderCount());
    for (int kind = idx * kCardsInRow; kind < end; ++kind) heroItemList.emplace_back(SpawnCard())->OnInit(kind);
}

HeroItem& HeroGroup::SpawnCard() {
    return ObjectManager::Instance().SpawnHeroItem(node());
}

HeroItem& HeroGroup_2::SpawnCard() {
    return ObjectManager::Instance().SpawnHeroItem2(node());
}

void HeroRows::FillRows(const Object& owner) {
    scrollRect->bindRow = {owner, [](Node& row, int index) { row.Require<HeroGroup>().ScrollCellIndex(index); }};
    // Division rounded up: 8 kinds give 7 / 4 + 1 = 2 rows, and 9 give 3.
    scrollRect->Reload((Data<DataSolider>().SoliderCount() - 1) / HeroGroup::kCardsInRow + 1);
    btnSort->onClick.Add(owner, [this] { OnBtnSortClick(); });
}

std::vector<HeroGroup*> HeroRows::Rows() const {
    return scrollRect->content->GetAllInChildren<HeroGroup>();
}

std::vector<HeroItem*> HeroRows::Cards() const {
    std::vector<HeroItem*> cards;
    for (const auto* row : Rows()) {
        for (const auto& card : row->heroItemList) cards.push_back(card.get());
    }
    return cards;
}

HeroItem* HeroRows::FindCard(CharacterType type) const {
    for (auto* card : Cards()) {
        if (card->characterType == type) return card;
    }
    return nullptr;
}

void HeroRows::OnBtnSortClick() {
    // Equal levels can change places: cards A1, B1, C2 become C2, B1, A1.
    auto cards = Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            if (cards[i]->level() < cards[j]->level()) std::swap(cards[i], cards[j]);
        }
    }

    const auto rows = Rows();
    for (auto* row : rows) row->heroItemList.clear();
    for (std::size_t place = 0; place < cards.size(); ++place) {
        // Place 5 falls in row 1, as its second card. The same cards are dealt out again, so no
        // further row is needed.
        HeroGroup& row = *rows.at(place / HeroGroup::kCardsInRow);
        cards[place]->node().SetParent(row.node());
        cards[place]->node().BringToFront();
        row.heroItemList.emplace_back(cards[place]);
    }
}

}  // namespace game
