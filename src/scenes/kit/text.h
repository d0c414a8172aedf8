#pragma once

#include <string_view>

#include "scenes/kit/box.h"

namespace game::kit {

/// With each style's font size and usual box. Text shrinks to fit its box, and all but Number may also wrap.
enum class Text {
    // White with the dark outline, for art, wood and buttons.
    Title,     // 64 in 720 x 90
    Outlined,  // 42 in 600 x 60
    Caption,   // 32 in 300 x 44
    Number,    // 44 in 200 x 56
    // Dark, for parchment.
    Heading,  // 48 in 620 x 66
    Body,     // 38 in 620 x 140
    Small,    // 32 in 300 x 44
};

/// A text that begins with "lb_" is a key, and the label refills itself from it whenever it is shown or the language
/// changes. So give no key to a label that code fills.
engine::Label& Label(Node& parent, std::string name, const Box& box, Text style, std::string_view text = {},
                     Vec2 align = Anchor::Centre);

/// Gives the label a text, or a key as above.
void SetText(engine::Label& label, std::string_view text);
/// Ties the label to a key of any spelling.
void Localize(engine::Label& label, std::string_view key);

}  // namespace game::kit
