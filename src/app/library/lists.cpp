/*
 * Picks random list entries and finds the value nearest a target. Both RandomUnduplicated
 * overloads go through AnyBut, and differ in what they exclude and in what they fall back on.
 */
#include "app/library/lists.h"

#include <stdexcept>

namespace game {

namespace {

std::optional<int> AnyBut(std::vector<int> values, const std::vector<int>& excluded) {
    // `values` is this function's own copy, so the shuffle in place leaves the caller's list in
    // order.
    for (const int value : Helper::DisruptiveList(values)) {
        if (std::ranges::find(excluded, value) == excluded.end()) return value;
    }
    return std::nullopt;
}

}  // namespace

int Helper::RandomUnduplicated(int oldValue, std::vector<int> diff) {
    return AnyBut(std::move(diff), {oldValue}).value_or(oldValue);
}

int Helper::RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues) {
    return AnyBut(std::move(diff), oldValues).value_or(0);
}

int GameUtility::GetValueRandom(const std::vector<float>& rateList) {
    const float value = Random().Value();
    const int last = static_cast<int>(rateList.size()) - 1;
    // The rates are thresholds and are not summed: with {0.2, 0.5, 1} a value of 0.3 gives
    // position 1.
    for (int i = 0; i < last; ++i) {
        if (rateList[i] >= value) return i;
    }
    return Random().Range(0, last);
}

float GameUtility::ClosestTo(const std::vector<float>& collection, float target) {
    if (collection.empty()) throw std::invalid_argument("the collection has no elements");
    // The negated value settles ties: for target 2, both 1 and 3 are 1 away, and -3 sorts before
    // -1, so 3 wins.
    return std::ranges::min(collection, {},
                            [target](float value) { return std::pair(std::abs(value - target), -value); });
}

}  // namespace game
