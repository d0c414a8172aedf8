#pragma once

#include <string>

#include "engine/render/graphic.h"

namespace engine {

struct TextLayout;

/// UTF-8 text in its node's rectangle. `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<color=yellow>` (also red, green,
/// blue, white, black, grey, orange) colour the text up to `</color>`; anything else in angle brackets is plain text.
class Label final : public Graphic {
public:
    float fontSize = 40;
    /// Text that does not fit shrinks, down to this size. A rectangle without a size sets no limit.
    float minFontSize = 22;
    bool wrap = false;
    /// The point of the rectangle that the text keeps to.
    Vec2 align = Anchor::Centre;
    /// In ems; none at 0.
    float outline = 0;
    Color outlineColor = kBlack;
    /// Shows only the first so many characters, where they would stand in the whole text.
    std::optional<int> visibleCharacters;

    explicit Label(std::string text = {});
    ~Label() override;

    /// Shows all of the new text.
    void SetText(std::string text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    const std::string& text() const;
    /// The text without its colour tags.
    std::string PlainText() const;
    int CharacterCount() const;

    /// The size that the text takes and the font size that it gets, after wrapping and shrinking.
    Vec2 TextSize() const;
    float FittedFontSize() const;
    /// It sticks out of its rectangle even at minFontSize.
    bool Overflows() const;

    void Draw(Painter& painter) const override;

private:
    struct Parsed;

    Parsed& Parse() const;
    const TextLayout& LaidOut(Vec2 box) const;

    std::string text_;
    /// Made when it is first needed, so that a label that is never drawn costs next to nothing.
    mutable std::unique_ptr<Parsed> parsed_;
};

/// Sets the text and reveals it letter by letter.
Tween TypeText(Label& label, std::string text, float seconds);

}  // namespace engine
