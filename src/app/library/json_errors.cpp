#include "app/library/json_errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace game {

namespace {

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-' || letter == '.' ||
           letter == '+';
}

/// Where the word at or just before `at` begins: the library stops on the letter after a word that it cannot take,
/// such as the `}` of `tru}`.
std::size_t WordStart(std::string_view text, std::size_t at) {
    if (at < text.size() && !IsWordLetter(text[at]) && at > 0 && IsWordLetter(text[at - 1])) --at;
    while (at > 0 && at < text.size() && IsWordLetter(text[at]) && IsWordLetter(text[at - 1])) --at;
    return at;
}

/// The word at `at`, such as `oops` where a value was wanted, or the one letter there that is no word.
std::string WordAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return "";
    if (!IsWordLetter(text[at])) return std::string(1, text[at]);
    std::size_t last = at;
    while (last + 1 < text.size() && IsWordLetter(text[last + 1])) ++last;
    return std::string(text.substr(at, last - at + 1));
}

/// The JSON library tells what it was reading and what it met there in words of its own, which are these.
std::string WhatIsWrong(std::string_view message, std::string_view word) {
    const auto context = [&](std::string_view name) { return Holds(message, "while parsing " + std::string(name)); };
    if (Holds(message, "unexpected end of input")) return "the file ends before what it holds does";
    if (Holds(message, "expected end of input"))
        return fmt::format("\"{}\" follows the end of what the file holds", word);
    if (Holds(message, "missing closing quote")) return "a text has no closing quote";
    if (Holds(message, "control character U+000A")) return "a text runs on past the end of its line";
    if (Holds(message, "control character")) return "a text holds a control character";
    if (Holds(message, "invalid string")) return "a backslash in a text is followed by nothing that it can stand for";
    if (Holds(message, "invalid number")) return fmt::format("\"{}\" is not a number", word);
    if (context("object key"))
        return fmt::format("a field's name in double quotes is wanted, and \"{}\" is none", word);
    if (context("object separator")) return "a field's name must be followed by a colon";
    if (context("object")) return "the fields of an object must be parted by commas, and it must end with }";
    if (context("array")) return "the entries of a list must be parted by commas, and it must end with ]";
    if (Holds(message, "invalid literal")) {
        return fmt::format("\"{}\" is not a value; a text needs double quotes", word);
    }
    if (Holds(message, "unexpected")) return fmt::format("a value is wanted, and \"{}\" is none", word);
    return "it cannot be read as JSON";
}

}  // namespace

std::string DescribeJsonError(std::string_view text, const std::exception& error) {
    const auto* parseError = dynamic_cast<const nlohmann::json::parse_error*>(&error);
    if (!parseError || parseError->byte == 0) return error.what();
    // The library counts the characters that it read, up to and including the one at fault.
    const std::string_view message = parseError->what();
    std::size_t at = std::min(parseError->byte - 1, text.size());
    if (Holds(message, "invalid literal") || Holds(message, "invalid number")) at = WordStart(text, at);
    const std::string_view before = text.substr(0, at);
    const std::size_t lineStart = before.rfind('\n');
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}: {}", line, column, WhatIsWrong(message, WordAt(text, at)));
}

}  // namespace game
