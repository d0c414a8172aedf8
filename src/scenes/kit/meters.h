#pragma once

#include <string_view>

#include "scenes/kit/box.h"
#include "scenes/kit/theme.h"

namespace game::kit {

/// A progress bar, usually 400 x 44, that touches pass through. Its `fill` is the filled image.
engine::Slider& Bar(Node& parent, std::string name, const Box& box, Color color = Palette::Green, float value = 0);
/// A number written across a bar.
engine::Label& BarLabel(engine::Slider& bar, std::string name);
/// A bar with a handle that the player drags, usually 560 x 96.
engine::Slider& Slider(Node& parent, std::string name, const Box& box, Color color = Palette::Gold, float value = 0);

// These three return their label, which takes the name. The whole widget is the label's parent.

/// An icon and an amount on a dark pill, usually 260 x 64.
engine::Label& Counter(Node& parent, std::string name, const Box& box, std::string_view icon,
                       std::string_view text = {});
/// An icon with a value to its right and no backing, usually 220 x 60: dark for parchment, otherwise outlined.
engine::Label& Stat(Node& parent, std::string name, const Box& box, std::string_view icon, bool onParchment = true);
/// A number on a disc, usually 64 across: "ui/badge-blue", "ui/badge-red" or "ui/badge-gold".
engine::Label& Badge(Node& parent, std::string name, const Box& box, std::string_view text = {},
                     std::string_view picture = "ui/badge-blue");

/// The icon of a Counter or a Stat.
Image& IconOf(const engine::Label& amount);

/// The pulsing red dot that asks for attention, usually on the parent's top right corner.
Node& NoticeDot(Node& parent, std::string name, const Box& box = {-12, -12, Anchor::TopRight});

}  // namespace game::kit
