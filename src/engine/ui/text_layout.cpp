/*
 * Finds the font size and line breaks for a box by trying sizes from the largest down. Characters
 * are measured once, in ems, which hold at any size, so each try only breaks the lines again and
 * scales the result.
 */
#include "engine/ui/text_layout.h"

#include <limits>

#include "engine/core/host.h"
#include "engine/render/font.h"

namespace engine {

namespace {

constexpr float kShrinkStep = 0.95f, kNoLimit = std::numeric_limits<float>::infinity();

std::vector<float> MeasureOffsets(const std::vector<StyledCharacter>& characters) {
    const Font& font = *GetHost().font;
    std::vector<float> offsets{0};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        const float kerning = i + 1 < characters.size() ? font.Kerning(code, characters[i + 1].code) : 0;
        // A line break takes no width, but still gets an entry, so offsets has one more than there
        // are characters.
        offsets.push_back(offsets.back() + (code == '\n' ? 0 : font.Advance(code) + kerning));
    }
    return offsets;
}

}  // namespace

TextLayout::TextLayout(const std::vector<StyledCharacter>& characters, const Request& asked)
    : request(asked), offsets(MeasureOffsets(characters)), fontSize(asked.fontSize) {
    const Vec2 limit{asked.box.x > 0 ? asked.box.x : kNoLimit, asked.box.y > 0 ? asked.box.y : kNoLimit};
    const float smallest = std::max(asked.minFontSize, 1.f);
    while (true) {
        // The box's width is turned into ems, so a smaller font lets more fit on a line.
        BreakLines(characters, asked.wrap ? limit.x / fontSize : kNoLimit);
        // BreakLines ends at least one line even for empty text, so there is a widest one.
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        size = Vec2{widest, 1 + static_cast<float>(lines.size() - 1) * kLineHeight} * fontSize;
        overflows = size.x > limit.x + 0.5f || size.y > limit.y + 0.5f;
        if (!overflows || fontSize <= smallest) return;
        // Rounding down makes each try smaller, as in 40, 38, 36, 34, until the smallest size ends
        // the loop.
        fontSize = std::max(std::floor(fontSize * kShrinkStep), smallest);
    }
}

// Lines break only at spaces. A word that is too long sticks out, which makes the text shrink.
void TextLayout::BreakLines(const std::vector<StyledCharacter>& characters, float mostEms) {
    lines.clear();
    std::size_t begin = 0, lastSpace = 0;
    const auto endLineAt = [&](std::size_t end) {
        lines.push_back({begin, end, offsets[end] - offsets[begin]});
        // The space or line break at the end belongs to neither line: "ab cd" broken at 2 gives 0
        // to 2 and 3 to 5.
        begin = end + 1;
    };
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].code == '\n') {
            endLineAt(i);
        } else if (characters[i].code == ' ') {
            lastSpace = i;
        } else if (offsets[i + 1] - offsets[begin] > mostEms && lastSpace > begin) {
            endLineAt(lastSpace);
        }
    }
    endLineAt(characters.size());
}

}  // namespace engine
