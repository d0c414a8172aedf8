/*
 * Turns tagged UTF-8 into a flat list of characters, each with its colour, and back into plain
 * UTF-8. ParseRichText eats the text from the front: it tries an opening tag, then a closing one,
 * then a single character. Whichever matches removes at least one byte, so the loop ends on any
 * input.
 */
#include "engine/ui/rich_text.h"

#include <bit>
#include <charconv>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=", kClose = "</color>";
// The ">" has to come within this many bytes, which bounds the search at each "<color=". The
// longest hex form, quoted and with alpha, takes 19.
constexpr std::size_t kLongestTag = 24;

// The names stand for the game's own shades.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"yellow", 0xFFD83D}, {"red", 0xFF5347},   {"green", 0x6FD648}, {"blue", 0x4A9BFF},
    {"white", 0xFFFFFF},  {"black", 0x000000}, {"grey", 0x9A9AA8},  {"orange", 0xFF9A2E},
};

std::optional<Color> ParseColor(std::string_view value) {
    // The size check keeps a lone quote from counting as both ends of a pair.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : kNamedColors) {
        if (value == name) return Color::Hex(rgb);
    }
    return ParseHexColor(value);
}

/// Takes an opening tag off the front, if there is one.
std::optional<Color> TakeColorTag(std::string_view& text) {
    const auto end = text.starts_with(kOpen) ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    const auto color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
    // A tag whose colour cannot be read stays in the text and is then read as plain characters.
    if (color) text.remove_prefix(end + 1);
    return color;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so 3 bytes. A single one
    // marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    // The shift binds before the "&", leaving the lead's payload bits. For E2 82 AC that is 2, and
    // the loop makes it 0x82, then 0x20AC.
    char32_t code = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so it can start the next character: E2 followed by "A"
        // gives "?" and "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (take() & 0x3F);
    }
    const bool isValid = code >= 0x80 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return isValid ? code : '?';
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) return text.push_back(static_cast<char>(code));
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, so the shifted 0xFF becomes the prefix 0xC0, 0xE0 or 0xF0.
    text.push_back(static_cast<char>(0xFF << (7 - following) | code >> 6 * following));
    for (int i = following - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (code >> 6 * i & 0x3F)));
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view value) {
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // from_chars stops at the first character that is no hex digit, so anything short of the end
    // is refused.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> open;
    while (!text.empty()) {
        if (const auto color = TakeColorTag(text)) {
            open.push_back(*color);
        } else if (text.starts_with(kClose)) {
            text.remove_prefix(kClose.size());
            // Tags nest: closing one brings back the colour around it. A stray closing tag just
            // vanishes.
            if (!open.empty()) open.pop_back();
        } else if (const char32_t code = TakeCharacter(text); code != '\r') {
            characters.push_back({code, open.empty() ? std::nullopt : std::optional(open.back())});
        }
    }
    return characters;
}

std::string PlainText(const std::vector<StyledCharacter>& characters) {
    std::string text;
    for (const auto& character : characters) AppendUtf8(text, character.code);
    return text;
}

}  // namespace engine
