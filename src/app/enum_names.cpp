/*
 * Splits the text of a GAME_ENUM list into names and numbers, counting as the language does for
 * the enumeration itself.
 */
#include "app/enum_names.h"

#include <algorithm>

namespace game {

// The names are views into the declaration, which must outlive the entries.
std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumEntry> entries;
    int value = 0;
    for (auto start = declaration.find_first_not_of(", "); start != std::string_view::npos;) {
        const auto end = declaration.find(',', start);
        const std::string_view item = declaration.substr(start, end - start);
        if (const auto equals = item.find('='); equals != std::string_view::npos) {
            value = std::stoi(std::string(item.substr(equals + 1)));
        }
        // In "Royal, Myth, None = 100" with Royal at 3, Myth gets 4 and None 100; a further item
        // would get 101.
        entries.push_back({item.substr(0, item.find_first_of(" =")), value++});
        start = declaration.find_first_not_of(", ", end);
    }
    return entries;
}

}  // namespace game
