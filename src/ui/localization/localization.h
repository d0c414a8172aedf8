#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The game's texts by key, from assets/text/Localization.csv, in the language that the player chose.
namespace game::Localization {

/// Falls back on the first language's text, and then on the key itself. Without a table the answer is empty.
std::string Get(std::string_view key);
bool Has(std::string_view key);

/// A text that does not suit its arguments is a fault, and is returned as it stands.
std::string FormatWith(std::string_view key, fmt::format_args arguments);

/// The key's text with "{0}", "{1}" and so on filled in.
template <class... Args>
std::string Format(std::string_view key, const Args&... arguments) {
    return FormatWith(key, fmt::make_format_args(arguments...));
}

/// The name of a column: "English". The device's language is the default only if this is asked before any text.
std::string language();
/// Remembers the choice. A name that is not a column selects the first column for this run, and the empty name also
/// forgets the stored choice. Labels follow with LocalizeBehaviour::LocalizeAll.
void SetLanguage(std::string_view name);
const std::vector<std::string>& Languages();

}  // namespace game::Localization
