#pragma once

#include "data/kinds.h"

namespace game {

/// How many cells an attack reaches to each side, and up and down its column.
struct Reach {
    int aside = 0, along = 0;
};

/// The shape of a kind's `range`, for the units themselves and for every picture of their reach.
constexpr Reach ReachOf(CharacterType type, int range) {
    return {type == CharacterType::Archer ? 1 : range, range};
}

}  // namespace game
