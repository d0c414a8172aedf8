/*
 * Builds a small board of cells and works out, for each soldier in the config table, which of them
 * he reaches. Cells are numbered row by row, and the index lists, the columns in landList and the
 * centre mark all rely on the same layout.
 */
#include "scenes/home/army/character_range.h"

#include "army/widgets/character_range.h"
#include "data/tables/reach.h"
#include "data/tables/soldier_tables.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

// Both counts are odd so that there is a middle cell, here land 2 and row 3, for the soldier
// himself.
constexpr int kLands = 5, kRows = 7, kOwnLand = kLands / 2, kOwnRow = kRows / 2;
constexpr float kStep = 24;
constexpr Vec2 kCell{21};

CharacterRangeInfo RangeOf(const SoliderConfigData& soldier) {
    const Reach reach = ReachOf(soldier.index, soldier.range);
    CharacterRangeInfo info{.type = soldier.index, .indexCenter = kOwnRow * kLands + kOwnLand};
    // Cell 8 is land 3 in row 1, so it is 1 aside and 2 along from the centre, cell 17. A reach
    // beyond the board is cut off at its edge.
    for (int cell = 0; cell < kLands * kRows; ++cell) {
        const bool reached =
            std::abs(cell % kLands - kOwnLand) <= reach.aside && std::abs(cell / kLands - kOwnRow) <= reach.along;
        // The soldier's own cell is left out, since tfCenter marks it.
        if (reached && cell != info.indexCenter) info.indexList.push_back(cell);
    }
    return info;
}

}  // namespace

CharacterRange& BuildRangePreview(Node& parent, const kit::Box& box) {
    const Vec2 size = Vec2{kLands, kRows} * kStep + Vec2{16};
    Node& board = kit::Panel(parent, "characterRange", box.OrSized(size), kit::Surface::Dark);
    auto& range = board.Add<CharacterRange>();
    range.row = kRows;
    // Lands must be added from left to right and rows from the bottom up, to match the numbering
    // in RangeOf.
    for (int land = 0; land < kLands; ++land) {
        Node& column = board.AddChild("land", Vec2(land - kOwnLand, 0) * kStep);
        for (int row = 0; row < kRows; ++row)
            kit::Picture(column, "cell", {Vec2(0, row - kOwnRow) * kStep, kCell}, "ui/white", kWhite.WithAlpha(0.14f));
        range.landList.emplace_back(column);
    }
    range.tfCenter = kit::Picture(board, "tfCenter", {Vec2{0}, Vec2{28}}, "ui/badge-gold").node();
    for (const auto& soldier : Table<SoliderConfig>().dataArray)
        range.characterRangeInfoList.push_back(RangeOf(soldier));
    return range;
}

void BuildRangeMark(Node& root) {
    kit::Place(root, {Vec2{0}, kCell}).Add<Image>("ui/white").color = kit::Palette::Sky;
}

}  // namespace game
