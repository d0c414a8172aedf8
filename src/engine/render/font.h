#pragma once

namespace engine {

/// The measures of the game's one typeface, in ems. They do not depend on the size, so text is laid out alike on every
/// screen and without one.
class Font {
public:
    virtual ~Font() = default;

    virtual bool HasGlyph(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    /// The height of a capital letter, by which a line is centred.
    virtual float CapHeight() const = 0;
};

}  // namespace engine
