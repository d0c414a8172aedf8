#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct StyledCharacter {
    char32_t code;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// Reads "#RRGGBB" and "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view value);

/// Reads UTF-8 with the colour tags that Label describes. Any bytes will do: what is not UTF-8 becomes a "?".
std::vector<StyledCharacter> ParseRichText(std::string_view text);
std::string PlainText(const std::vector<StyledCharacter>& characters);

}  // namespace engine
