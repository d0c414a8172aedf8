/*
 * Wraps text in color tags, by a named color or by a given code in quotes.
 */
#include "app/library/colored_text.h"

#include "app/enum_names.h"
#include "app/prelude.h"

namespace game {

std::string Utilities::StringColor(Constant::ColorString color, std::string_view str) {
    const std::string name = NameOf(color);
    // A value outside the enumeration, such as 7, is named by its digits, which ParseEnum does not
    // find, so the text stays untagged.
    if (!ParseEnum<Constant::ColorString>(name)) return std::string(str);
    return fmt::format("<color={}>{}</color>", name, str);
}

std::string StringHelper::StringColorHexan(std::string_view str, std::string_view hexan) {
    return fmt::format("<color=\"{}\">{}</color>", hexan, str);
}

}  // namespace game
