#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares `enum class Name` together with the names of its values, which saves, tables and analytics use. A value
/// may be given as a plain number.
#define GAME_ENUM(Name, ...)                           \
    enum class Name : int { __VA_ARGS__ };             \
    constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                           \
    }                                                  \
    static_assert(true)

namespace game {

struct EnumEntry {
    std::string_view name;
    int value;
};

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration);

template <class E>
const std::vector<EnumEntry>& EnumEntries() {
    static const auto entries = ParseEnumDeclaration(EnumDeclaration(E{}));
    return entries;
}

/// A value that has no name gives its number.
template <class E>
std::string NameOf(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

/// In the order of their declaration.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace game
