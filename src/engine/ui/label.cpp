/*
 * Shows styled text in a node's rectangle in three stages: parse the tags, lay the characters out,
 * then draw them glyph by glyph. The first two results are kept in parsed_, made on first use even
 * by const methods. New text drops both, while a new box or font setting drops only the layout.
 */
#include "engine/ui/label.h"

#include "engine/core/host.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/ui/text_layout.h"

namespace engine {

struct Label::Parsed {
    std::vector<StyledCharacter> characters;
    std::optional<TextLayout> layout;
};

Label::Label(std::string text) : text_(std::move(text)) {}

// It stands here because unique_ptr can delete a Parsed only where that type is complete.
Label::~Label() = default;

void Label::SetText(std::string text) {
    // This comes before the comparison, so that setting the same text again still ends a partial
    // reveal.
    visibleCharacters.reset();
    if (text == text_) return;
    text_ = std::move(text);
    parsed_.reset();
}

const std::string& Label::text() const {
    return text_;
}

Label::Parsed& Label::Parse() const {
    if (!parsed_) parsed_ = std::make_unique<Parsed>(Parsed{ParseRichText(text_)});
    return *parsed_;
}

const TextLayout& Label::LaidOut(Vec2 box) const {
    auto& [characters, layout] = Parse();
    const TextLayout::Request request{box, fontSize, minFontSize, wrap};
    // Measuring and breaking lines is repeated only when the box, a font size or wrap differs from
    // the last request.
    if (!layout || layout->request != request) layout.emplace(characters, request);
    return *layout;
}

std::string Label::PlainText() const {
    return engine::PlainText(Parse().characters);
}

int Label::CharacterCount() const {
    return static_cast<int>(Parse().characters.size());
}

Vec2 Label::TextSize() const {
    return LaidOut(node().LocalRect().size()).size;
}

float Label::FittedFontSize() const {
    return LaidOut(node().LocalRect().size()).fontSize;
}

bool Label::Overflows() const {
    return !text_.empty() && LaidOut(node().LocalRect().size()).overflows;
}

void Label::Draw(Painter& painter) const {
    if (text_.empty()) return;
    const Rect& rect = painter.rect();
    const TextLayout& layout = LaidOut(rect.size());
    // LaidOut has just called Parse, so parsed_ is set.
    const auto& characters = parsed_->characters;
    // A negative count becomes 0 here; as an unsigned size it would turn huge and show everything.
    const std::size_t shown = visibleCharacters ? std::max(*visibleCharacters, 0) : characters.size();
    const float em = layout.fontSize;
    const float top = rect.max.y - (rect.size().y - layout.size.y) * (1 - align.y);

    const auto forEachGlyph = [&](const auto& draw) {
        // This centres the capitals in the first line's em. At em 40 and a cap height of 0.7, the
        // baseline lies 34 below the top, with 6 free above and below.
        float baseline = top - em * (1 + GetHost().font->CapHeight()) / 2;
        for (const auto& line : layout.lines) {
            const float left = rect.min.x + (rect.size().x - line.width * em) * align.x;
            for (std::size_t i = line.begin; i < std::min(line.end, shown); ++i) {
                const Vec2 pen{left + (layout.offsets[i] - layout.offsets[line.begin]) * em, baseline};
                if (characters[i].code > ' ') draw(characters[i], pen);
            }
            baseline -= em * TextLayout::kLineHeight;
        }
    };

    // Every outline goes first, so that none cuts into the letter before it.
    if (outline > 0) {
        const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a);
        forEachGlyph([&](const StyledCharacter& c, Vec2 pen) { painter.DrawGlyph(c.code, pen, em, ink, outline); });
    }
    forEachGlyph([&](const StyledCharacter& c, Vec2 pen) {
        painter.DrawGlyph(c.code, pen, em, c.color ? c.color->WithAlpha(c.color->a * color.a) : color);
    });
}

Tween TypeText(Label& label, std::string text, float seconds) {
    label.SetText(std::move(text));
    // SetText clears the limit, so the 0 has to follow it.
    label.visibleCharacters = 0;
    const auto reveal = [&label](float share) {
        const int count = static_cast<int>(share * static_cast<float>(label.CharacterCount()));
        label.visibleCharacters = share < 1 ? std::optional(count) : std::nullopt;
    };
    return Animate(label, 0, 1, seconds, reveal).Ease(Ease::Linear);
}

}  // namespace engine
