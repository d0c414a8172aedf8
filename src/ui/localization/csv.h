#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The rows of comma-separated text, without the blank ones. A cell that starts with a quote runs to the closing quote
/// and may hold commas, line breaks and doubled quotes. A backslash and an "n" make a line break in any cell.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

}  // namespace game
