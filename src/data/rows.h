#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "app/enum_names.h"

// Small helpers that the tables and the save records share.
namespace game {

template <class Rows>
int CountOf(const Rows& rows) {
    return static_cast<int>(rows.size());
}

/// The first row whose `field` equals `value`, or null.
template <class Rows, class Field, class Value>
auto* FindRow(Rows& rows, Field field, const Value& value) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.*field == value; });
    return found == rows.end() ? nullptr : &*found;
}

/// The row at `position`, or the nearest one. Throws when there are none.
template <class Rows>
auto& NearestRow(Rows& rows, int position) {
    return rows.at(std::max(0, std::min(position, CountOf(rows) - 1)));
}

template <class Items, class Item>
bool Contains(const Items& items, const Item& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

/// Keeps the first of the rows that share a key.
template <class Rows, class KeyOf>
void DropRepeats(Rows& rows, KeyOf keyOf) {
    for (auto row = rows.begin(); row != rows.end();) {
        const bool seen =
            std::any_of(rows.begin(), row, [&](const auto& other) { return keyOf(other) == keyOf(*row); });
        row = seen ? rows.erase(row) : row + 1;
    }
}

/// Whether the value is one of those that its enumeration names.
template <class Enum>
bool IsNamed(Enum value) {
    return Contains(EnumValues<Enum>(), value);
}

/// The sum, stopped at the limits of an int.
constexpr int SaturatingAdd(int amount, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount + change, Limits::min(), Limits::max()));
}

}  // namespace game
