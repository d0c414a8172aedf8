#pragma once

#include <string_view>

#include "scenes/kit/box.h"

namespace game::kit {

/// Yellow is for the main action, Green confirms, Red leaves or sells, and Blue is for the rest.
enum class Tone { Yellow, Green, Blue, Red, Purple, Grey };

/// A button with a text (or a key), usually 400 x 120. It turns grey by itself while it is not interactable.
engine::Button& Button(Node& parent, std::string name, const Box& box, Tone tone, std::string_view text = {});
/// The same with an icon before the text, the two centred together: a price, or a video offer.
engine::Button& Button(Node& parent, std::string name, const Box& box, Tone tone, std::string_view text,
                       std::string_view icon);
/// An action over its price, usually 400 x 150. LabelOf gives the price.
engine::Button& PriceButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view caption,
                            std::string_view icon, std::string_view price = {});

/// A square button with an icon, usually 120 x 120, and with a caption across its foot if one is given.
engine::Button& IconButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view icon,
                           std::string_view caption = {});
/// Yellow, Green, Red or Blue.
engine::Button& RoundButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view icon);
/// A red cross, usually on the parent's top right corner.
engine::Button& CloseButton(Node& parent, std::string name = "btnClose", const Box& box = {-36, -36, Anchor::TopRight});

/// A button that looks like the picture, or like nothing until it is given children: a card, a building, a tab. Put
/// those under `*button.face`, so that they sink with it.
engine::Button& CardButton(Node& parent, std::string name, const Box& box, std::string_view picture = {});
/// The same on a node that is already there, such as the root of a template.
engine::Button& MakeCardButton(Node& node, std::string_view picture = {});
/// An invisible button that does not move when pressed.
engine::Button& TapArea(Node& parent, std::string name, const Box& box = Fill());

/// The parts of a kit button. Each throws when the button has no such part.
engine::Label& LabelOf(const engine::Button& button);
Image& IconOf(const engine::Button& button);
Image& BackgroundOf(const engine::Button& button);
/// For greying a button that still answers.
GreyOut& GreyOf(const engine::Button& button);

/// The background of a button of that tone.
std::string_view PictureOf(Tone tone);

/// An on/off switch, 170 x 96.
engine::Toggle& Toggle(Node& parent, std::string name, const Box& box, bool on = false);
/// Usually 560 x 100.
engine::TextField& TextField(Node& parent, std::string name, const Box& box, std::string_view placeholder = {});

}  // namespace game::kit
