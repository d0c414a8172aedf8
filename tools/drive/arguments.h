#pragma once

#include <string>
#include <string_view>

namespace drive {

/// The rest of a script's line, read from the front. What is missing or of the wrong kind throws.
class Arguments final {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    /// Nothing is left but, perhaps, a comment.
    bool AtEnd();
    /// A word, or a quoted text with its quotes.
    std::string Word();
    /// The same without the quotes.
    std::string Text();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    /// All that is left, as it stands.
    std::string Rest();

private:
    std::string_view rest_;
};

}  // namespace drive
