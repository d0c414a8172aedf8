#pragma once

#include <optional>
#include <vector>

#include "app/prelude.h"
#include "engine/core/random.h"

// General operations on lists.
namespace game {

namespace Helper {

/// Swaps two random positions, once for each element.
template <class T>
std::vector<T>& DisruptiveList(std::vector<T>& array) {
    const int count = static_cast<int>(array.size());
    for (int i = 0; i < count; ++i) {
        const int a = Random().Range(0, count), b = Random().Range(0, count);
        std::swap(array[a], array[b]);
    }
    return array;
}

template <class T>
std::vector<T>& DisruptiveListSelf(std::vector<T>& array) {
    return DisruptiveList(array);
}

template <class T>
std::vector<T>& DisruptiveListObject(std::vector<T>& array) {
    return DisruptiveList(array);
}

/// `compareElementList` is negative when its first argument belongs before its second.
template <class T, class Compare>
std::vector<T>& SelectionSortList(std::vector<T>& list, Compare compareElementList) {
    const auto before = [&](const T& a, const T& b) { return compareElementList(a, b) < 0; };
    for (auto place = list.begin(); place != list.end(); ++place) {
        std::iter_swap(place, std::min_element(place, list.end(), before));
    }
    return list;
}

/// A random element other than `oldValue`; `oldValue` when there is none.
int RandomUnduplicated(int oldValue, std::vector<int> diff);
/// A random element that is not among `oldValues`; 0 when there is none.
int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues);

}  // namespace Helper

namespace GameUtility {

template <class T>
void Shuffle(std::vector<T>& list) {
    Random().Shuffle(list);
}

/// The position of the first rate, the last aside, that reaches a random value; failing that, any of those positions.
int GetValueRandom(const std::vector<float>& rateList);
/// Of two that are equally near, the larger. Throws for an empty collection.
float ClosestTo(const std::vector<float>& collection, float target);

}  // namespace GameUtility

namespace FunctionExtension {

template <class T>
std::optional<T> GetRandomElement(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(Random().Pick(list));
}

}  // namespace FunctionExtension

}  // namespace game
