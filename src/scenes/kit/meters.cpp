/*
 * Builds bars, sliders and small number widgets from pictures and labels. Bar and Slider share
 * AddTrack and differ in whether the player can move them. Counter, Stat and Badge each wrap a
 * label in a parent node and return the label, and IconOf finds its way back through that parent.
 */
#include "scenes/kit/meters.h"

#include "scenes/kit/kit.h"

namespace game::kit {

namespace {

// The slider goes on the outer node, so the track can be thinner than the area around it: 96 less
// 30 above and below leaves 36 in Slider. The fill is inset by 3 to leave a rim of the track in
// view.
engine::Slider& AddTrack(Node& node, const Box& track, Color color) {
    auto& slider = node.Add<engine::Slider>();
    slider.fill = Picture(Picture(node, "track", track, "ui/bar-track").node(), "fill", Fill(3), "ui/bar-fill", color);
    return slider;
}

}  // namespace

engine::Slider& Bar(Node& parent, std::string name, const Box& box, Color color, float value) {
    auto& bar = AddTrack(Group(parent, std::move(name), box.OrSized({400, 44})), Fill(), color);
    // Both steps are needed: this one keeps the player from changing the value, and the next lets
    // touches through to what lies behind.
    bar.interactable = false;
    IgnoreTouches(bar.node());
    bar.SetValue(value);
    return bar;
}

engine::Label& BarLabel(engine::Slider& bar, std::string name) {
    // The negative insets make the label 20 taller than the bar, 64 over a bar of 44, so that the
    // text is not held to the bar's height.
    auto& label = Label(bar.node(), std::move(name), Fill(10, -10, 10, -10), Text::Caption);
    label.wrap = false;
    return label;
}

engine::Slider& Slider(Node& parent, std::string name, const Box& box, Color color, float value) {
    auto& slider = AddTrack(Group(parent, std::move(name), box.OrSized({560, 96})), Fill(0, 30, 0, 30), color);
    slider.handle = Picture(slider.node(), "handle", {}, "ui/toggle-knob").node();
    slider.SetValue(value);
    return slider;
}

engine::Label& Counter(Node& parent, std::string name, const Box& box, std::string_view icon, std::string_view text) {
    Node& pill = Panel(parent, "Counter", box.OrSized({260, 64}), Surface::Pill);
    // Measured from the node, because a stretched box does not state its height. At 64 the icon is
    // 83.2 across and ends at 64, the text starts at 67.2, and its font size is about 41.
    const float height = pill.LocalRect().size().y, iconSize = height * 1.3f;
    Picture(pill, "icon", {height * 0.35f, 0, iconSize, iconSize, Anchor::Left}, icon);
    auto& label = Label(pill, std::move(name), Fill(height * 1.05f, 0, height * 0.3f, 0), Text::Number, text);
    label.fontSize = std::max(height * 0.64f, kSmallestText);
    return label;
}

engine::Label& Stat(Node& parent, std::string name, const Box& box, std::string_view icon, bool onParchment) {
    Node& stat = Group(parent, "Stat", box.OrSized({220, 60}));
    const float height = stat.LocalRect().size().y;
    Picture(stat, "icon", {height / 2, 0, height, height, Anchor::Left}, icon);
    auto& label = Label(stat, std::move(name), Fill(height + 12, 0, 0, 0), onParchment ? Text::Body : Text::Outlined,
                        {}, Anchor::Left);
    label.wrap = false;
    return label;
}

engine::Label& Badge(Node& parent, std::string name, const Box& box, std::string_view text, std::string_view picture) {
    Node& disc = Picture(parent, "Badge", box.OrSized({64, 64}), picture).node();
    auto& label = Label(disc, std::move(name), Fill(4, 0, 4, 0), Text::Number, text);
    label.fontSize = std::max(disc.LocalRect().size().y * 0.58f, kSmallestText);
    return label;
}

// Relies on the label being a direct child of the widget and on the picture being named "icon". A
// Badge has no such child.
Image& IconOf(const engine::Label& amount) {
    return Ref<Node>(amount.node().parent()->Find("icon"))->Require<Image>();
}

Node& NoticeDot(Node& parent, std::string name, const Box& box) {
    // The scale swings between 0.9 and 1.1 of the dot's own.
    return Pulse(Picture(parent, std::move(name), box.OrSized({44, 44}), "ui/dot").node(), 0.1f);
}

}  // namespace game::kit
