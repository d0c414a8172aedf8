/*
 * Makes the basic pieces that the other widgets are built from, each a node from Group with
 * something drawn on it. Panel, Backdrop and Ribbon all go through Picture, which sizes a node
 * after its art when the box gives no size. Figure does the like for an animated skeleton.
 */
#include "scenes/kit/pictures.h"

#include <array>

#include "scenes/kit/kit.h"

namespace game::kit {

Image& Picture(Node& parent, std::string name, const Box& box, std::string_view picture, Color tint) {
    const engine::Picture* art = FindPicture(picture);
    // An unknown picture still yields a node and an Image, so callers always get a valid
    // reference. Its size is then zero unless the box gives one.
    auto& image =
        Group(parent, std::move(name), box.OrSized(art ? art->size() : Vec2{0})).Add<Image>(art ? picture : "");
    image.color = tint;
    return image;
}

Node& Panel(Node& parent, std::string name, const Box& box, Surface surface) {
    // Must stay in the order of Surface, whose value is the index. A surface added without a
    // picture here makes `at` throw.
    constexpr std::array kPictures{"ui/panel-parchment", "ui/panel-wood",  "ui/panel-inset",
                                   "ui/panel-dark",      "ui/panel-glass", "ui/pill"};
    return Picture(parent, std::move(name), box, kPictures.at(static_cast<int>(surface))).node();
}

Image& Backdrop(Node& parent, std::string_view picture) {
    Image& image = Picture(parent, "Backdrop", Fill(), picture);
    image.fit = Image::Fit::Cover;
    image.blocksTouches = true;
    return image;
}

ColorFill& Dimmer(Node& parent, std::string name) {
    auto& dimmer = Group(parent, std::move(name)).Add<ColorFill>(Palette::Dim);
    dimmer.blocksTouches = true;
    return dimmer;
}

engine::Label& Ribbon(Node& parent, std::string name, const Box& box, std::string_view text, std::string_view picture) {
    Node& ribbon = Picture(parent, "Ribbon", box.OrSized({640, 130}), picture).node();
    // The lower inset is 22 larger than the upper, which lifts the text 11 above the ribbon's
    // middle.
    auto& label = Label(ribbon, std::move(name), Fill(80, 18, 80, 40), Text::Title, text);
    label.fontSize = 54;
    label.wrap = false;
    return label;
}

Skeleton& Figure(Node& parent, std::string name, const Box& feet, float scale, std::string_view rig,
                 std::string_view skin) {
    Node& node = Group(parent, std::move(name), feet);
    node.scale = Vec2{scale};
    auto& figure = node.Add<Skeleton>();
    figure.clock = Clock::Real;
    // Without a rig the bare figure is returned, and whoever sets one later must also start its
    // animation.
    if (rig.empty()) return figure;
    figure.SetRig(rig, skin);
    if (figure.HasAnimation("idle")) figure.Play("idle", Playback::Loop);
    return figure;
}

}  // namespace game::kit
