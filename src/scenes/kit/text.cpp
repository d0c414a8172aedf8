/*
 * Creates text labels in a fixed set of looks and routes later changes of their text. Label picks
 * a row of the style table by the enum's value, applies it to a new node and passes the text to
 * SetText. That either ties the label to a key through Localize or drops an existing tie and
 * writes the text as given.
 */
#include "scenes/kit/text.h"

#include <array>

#include "engine/ui/label.h"
#include "scenes/kit/theme.h"
#include "ui/localization/ui_localize.h"

namespace game::kit {

namespace {

struct Style {
    float fontSize;
    Vec2 box;
    bool isOutlined;
};

/// In the order of Text.
constexpr std::array<Style, 7> kStyles{{
    {64, {720, 90}, true},
    {42, {600, 60}, true},
    {32, {300, 44}, true},
    {44, {200, 56}, true},
    {48, {620, 66}, false},
    {38, {620, 140}, false},
    {32, {300, 44}, false},
}};
constexpr float kOutline = 0.11f;

}  // namespace

engine::Label& Label(Node& parent, std::string name, const Box& box, Text style, std::string_view text, Vec2 align) {
    const Style& look = kStyles.at(static_cast<int>(style));
    auto& label = Group(parent, std::move(name), box.OrSized(look.box)).Add<engine::Label>();
    label.fontSize = look.fontSize;
    label.minFontSize = kSmallestText;
    label.wrap = style != Text::Number;
    label.align = align;
    label.color = look.isOutlined ? kWhite : Palette::Ink;
    label.outline = look.isOutlined ? kOutline : 0;
    label.outlineColor = Palette::Ink;
    SetText(label, text);
    return label;
}

void SetText(engine::Label& label, std::string_view text) {
    if (text.starts_with("lb_")) return Localize(label, text);
    // A tie left in place would refill the label from its old key and overwrite this text.
    if (auto* tie = label.node().Get<UILocalize>()) tie->Remove();
    label.SetText(std::string(text));
}

void Localize(engine::Label& label, std::string_view key) {
    UILocalize::Tie(label, key);
}

}  // namespace game::kit
