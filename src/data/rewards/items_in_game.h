#pragma once

#include "app/constant.h"
#include "data/kinds.h"

namespace game {

/// One reward: gold, gems or player experience, or else experience for a soldier kind.
struct ItemsInGame {
    bool isSoldier = false;
    Constant::ItemType itemType = Constant::ItemType::Gold;
    CharacterType characterType = CharacterType::None;
    /// 0 for a new soldier.
    int amount = 0;

    /// Credits it now. A soldier item of a locked kind unlocks the kind instead.
    void Claim() const;

    bool operator==(const ItemsInGame&) const = default;
};

}  // namespace game
