#pragma once

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

/// The cells that a soldier kind reaches. Cells are numbered row by row, from the first land.
struct CharacterRangeInfo {
    CharacterType type = CharacterType::None;
    std::vector<int> indexList;
    int indexCenter = 17;
};

/// A small picture of the board with a soldier kind's own cell and those that it reaches.
class CharacterRange final : public Component {
public:
    int row = 8;
    /// The columns. The children of each are its cells, in the order of the rows.
    std::vector<Ref<Node>> landList;
    Ref<Node> tfCenter;
    std::vector<CharacterRangeInfo> characterRangeInfoList;

    void OnUpdate(CharacterType characterType);

private:
    Node& Cell(int number) const;

    std::vector<Ref<Image>> imgRangeList_;
};

}  // namespace game
