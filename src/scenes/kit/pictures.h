#pragma once

#include <string_view>

#include "scenes/kit/box.h"

namespace game::kit {

/// The picture, as large as fits the box; at its own size in a box that has none.
Image& Picture(Node& parent, std::string name, const Box& box, std::string_view picture = {}, Color tint = kWhite);

/// Inset is a well in Parchment and Dark a well in Wood. Glass is translucent, for text over art.
enum class Surface { Parchment, Wood, Inset, Dark, Glass, Pill };

/// A nine-sliced surface to put widgets on. Keep them 24 from its edge, or 32 on Wood.
Node& Panel(Node& parent, std::string name, const Box& box, Surface surface = Surface::Parchment);

/// Covers the whole parent and stops touches.
Image& Backdrop(Node& parent, std::string_view picture = "ui/backdrop");
/// Darkens the whole parent and stops touches.
ColorFill& Dimmer(Node& parent, std::string name = "Dimmer");

/// A title on a ribbon: "ui/ribbon", "ui/ribbon-red" or "ui/ribbon-gold". The ribbon is the label's parent.
engine::Label& Ribbon(Node& parent, std::string name, const Box& box, std::string_view text = {},
                      std::string_view picture = "ui/ribbon");

/// A rig that stands on the box's centre and runs on real time. It loops "idle" if it has that. Without a rig it shows
/// nothing until Skeleton::SetRig.
Skeleton& Figure(Node& parent, std::string name, const Box& feet, float scale = 1, std::string_view rig = {},
                 std::string_view skin = "1");

}  // namespace game::kit
