/*
 * Cuts a script's line into arguments from the front, through a view that shrinks as they are
 * read, so the text behind it must outlive the object.
 */
#include "drive/arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace drive {

namespace {
constexpr std::string_view kBlanks = " \t\r";
}

bool Arguments::AtEnd() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    return rest_.empty() || rest_.front() == '#';
}

std::string Arguments::Word() {
    if (AtEnd()) throw std::invalid_argument("an argument is missing");
    // For an unclosed quote find returns npos, and npos + 1 wraps to 0. An unquoted word runs to
    // the next blank, so a # inside it is part of it.
    const std::size_t length = rest_.front() == '"' ? rest_.find('"', 1) + 1 : rest_.find_first_of(kBlanks);
    if (length == 0) throw std::invalid_argument("a quote is not closed");
    const std::string word(rest_.substr(0, length));
    rest_.remove_prefix(word.size());
    return word;
}

std::string Arguments::Text() {
    const std::string word = Word();
    return word.front() == '"' ? word.substr(1, word.size() - 2) : word;
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing 12x leaves end on the x, while after 12 it is on the string's closing null.
    if (error != std::errc() || *end) throw std::invalid_argument(word + " is not a number");
    return number;
}

std::string Arguments::Rest() {
    if (AtEnd()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(rest_, {}));
}

}  // namespace drive
