/*
 * Measures the typeface once at a large size and gives the results in ems, so that a caller can
 * scale them to any size. Advances and kernings are looked up on first use and then kept.
 */
#include "platform/font.h"

#include <unordered_map>

#include "platform/render/typeface.h"

namespace platform {

namespace {

/// Large enough for whole pixels to be as good as exact.
constexpr int kMeasuringSize = 1000;

class MeasuredFont final : public engine::Font {
public:
    MeasuredFont() {
        // Hinting would bend the measures to the pixel grid of this one size.
        TTF_SetFontHinting(face_.font(), TTF_HINTING_NONE);
        int top = 0;
        TTF_GlyphMetrics32(face_.font(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        capHeight_ = InEms(top);
    }

    bool HasGlyph(char32_t character) const override { return TTF_GlyphIsProvided32(face_.font(), character) != 0; }

    float Advance(char32_t character) const override {
        // A new entry starts at 0, and stays so if the glyph cannot be measured.
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) TTF_GlyphMetrics32(face_.font(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return InEms(entry->second);
    }

    float Kerning(char32_t left, char32_t right) const override {
        // The left character fills the upper 32 bits, so "AV" and "VA" have different keys.
        const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
        if (isNew) entry->second = TTF_GetFontKerningSizeGlyphs32(face_.font(), left, right);
        return InEms(entry->second);
    }

    float CapHeight() const override { return capHeight_; }

private:
    // An advance of 520 pixels at size 1000 is 0.52 em.
    static float InEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    Typeface face_{kMeasuringSize};
    float capHeight_ = 0;
    mutable std::unordered_map<std::uint64_t, int> advances_, kernings_;
};

}  // namespace

std::unique_ptr<engine::Font> LoadFont() {
    return std::make_unique<MeasuredFont>();
}

}  // namespace platform
