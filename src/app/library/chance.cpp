/*
 * Draws integers, yes-or-no rolls and picks with exclusions from the generator that Random()
 * returns.
 */
#include "app/library/chance.h"

#include <algorithm>

#include "app/prelude.h"
#include "engine/core/random.h"

namespace game {

int Utilities::RandomInt(int min, int max) {
    return Random().Range(min, max);
}

int Utilities::RandomInt(int max) {
    return RandomInt(0, max);
}

bool GameUtility::GetRating(float rate) {
    return Random().Value() < rate;
}

int Helper::RandomCustom(int first, int last, const std::vector<int>& diff) {
    std::vector<int> free;
    for (int value = first; value < last; ++value) {
        // With first 0, last 4 and diff {1, 2}, free ends up holding 0 and 3.
        if (std::ranges::find(diff, value) == diff.end()) free.push_back(value);
    }
    // If first is negative, -1 may also be a number that was drawn.
    return free.empty() ? -1 : Random().Pick(free);
}

}  // namespace game
