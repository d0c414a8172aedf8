/*
 * Makes the buttons, toggles and text fields of the kit. A button is a node that takes the tap,
 * with a child called face that carries its art and is scaled on a click. Pushable builds the
 * usual kind, whose face greys itself; card buttons have a face without that, and tap areas have
 * none. Labels and icons are found again by their node names, so LabelOf and IconOf depend on the
 * names used in the builders.
 */
#include "scenes/kit/buttons.h"

#include <array>

#include "scenes/kit/kit.h"
#include "sound/play_sound_on_click.h"

namespace game::kit {

namespace {

constexpr Vec2 kButtonSize{400, 120}, kSquareSize{120, 120};
/// A button's lip lies below its top surface, which is therefore this far above the middle.
constexpr float kLip = 7;
constexpr float kSideMargin = 22, kIconGap = 8;

/// Greys a button's face for as long as the button is not interactable.
class GreyWhileOff final : public Component {
public:
    GreyWhileOff(engine::Button& button, GreyOut& grey) : button_(button), grey_(grey) {}

    // Written anew every frame, so a value that other code sets on the face's GreyOut does not
    // last. The one that GreyOf returns sits on the button's node and is left alone.
    void LateFrame() override { grey_->effectFactor = button_->interactable ? 0 : 1; }

private:
    Ref<engine::Button> button_;
    Ref<GreyOut> grey_;
};

/// Keeps an icon just before a label's text, and the two centred together.
class IconBeforeText final : public Component {
public:
    IconBeforeText(Node& icon, engine::Label& label) : icon_(icon), label_(label) {}

    // Runs every frame because the text and the icon's visibility can change at any time. With an
    // icon 88 wide and text 100 wide, the label starts 96 from the left, which puts the middle of
    // its text at 48; the icon goes to -(100 + 8) / 2 = -54. Together they span -98 to 98, with 8
    // between them.
    void LateFrame() override {
        // A hidden icon reserves no room, so the text is centred alone.
        const float iconWidth = icon_->IsActiveSelf() ? icon_->size.x + kIconGap : 0;
        Place(label_->node(), Fill(iconWidth, 0, 0, 0));
        const bool hasText = label_->node().IsActiveSelf() && !label_->text().empty();
        // With no text to stand before, the icon takes the middle.
        icon_->position.x = hasText ? -(label_->TextSize().x + kIconGap) / 2 : 0;
    }

private:
    Ref<Node> icon_;
    Ref<engine::Label> label_;
};

/// Every button of the game is made here.
template <class T = engine::Button>
T& MakeButton(Node& node) {
    auto& button = node.Add<T>();
    // The node may come from the caller and already have this component, so it is not added twice.
    node.GetOrAdd<GreyOut>();
    // The press effect stays off until AddFace supplies something to scale. A tap area therefore
    // has the sound component but no effect.
    node.Add<PlaySoundOnClick>().hasEffect = false;
    return button;
}

// Needs a node that has been through MakeButton, since it requires the sound component added
// there. The art is a child so that the effect scales it and not the node that takes the tap.
Node& AddFace(engine::Button& button, std::string_view picture) {
    button.face = Picture(button.node(), "face", Fill(), picture).node();
    auto& click = button.node().Require<PlaySoundOnClick>();
    click.transScaler = button.face;
    click.hasEffect = true;
    return *button.face;
}

engine::Button& Pushable(Node& parent, std::string name, const Box& box, std::string_view picture) {
    auto& button = MakeButton(Group(parent, std::move(name), box));
    Node& face = AddFace(button, picture);
    // This is a second GreyOut, separate from the one on the button's node: this one follows
    // `interactable`, the other is free for the game's code.
    face.Add<GreyWhileOff>(button, face.Add<GreyOut>());
    return button;
}

// Reads the laid-out rectangle and not the box, because a stretched box has no height of its own.
float HeightOf(const engine::Button& button) {
    return button.node().LocalRect().size().y;
}

Box TopSurface() {
    // The bottom margin is 8 + 2 * 7 = 22 against 8 at the top, which lifts the centre by (22 - 8)
    // / 2 = 7, the height of kLip.
    return Fill(kSideMargin, 8, kSideMargin, 8 + 2 * kLip);
}

void AddPrice(Node& face, const Box& box, float height, std::string_view icon, std::string_view text) {
    Node& row = Group(face, "price", box);
    Node& picture = Picture(row, "icon", {0, 0, height, height}, icon).node();
    // Uses the same name as a plain button's text, so LabelOf works for both kinds.
    auto& label = Label(row, "label", Fill(), Text::Number, text);
    row.Add<IconBeforeText>(picture, label);
}

template <class T>
T& Part(const engine::Button& button, std::string_view name) {
    Node* part = button.node().Find(name);
    // A missing part is an error in the calling code, such as asking a button without an icon for
    // its icon, so it throws with the button's path.
    if (!part) throw std::logic_error(fmt::format("{} has no {}", button.node().Path(), name));
    return part->Require<T>();
}

}  // namespace

std::string_view PictureOf(Tone tone) {
    // The order must follow the values of Tone, which serve as the index.
    constexpr std::array kPictures{"ui/button-yellow", "ui/button-green",  "ui/button-blue",
                                   "ui/button-red",    "ui/button-purple", "ui/button-grey"};
    return kPictures.at(static_cast<int>(tone));
}

engine::Button& Button(Node& parent, std::string name, const Box& box, Tone tone, std::string_view text) {
    auto& button = Pushable(parent, std::move(name), box.OrSized(kButtonSize), PictureOf(tone));
    // The text grows with the button within limits: a height of 120 gives 46.8, while a height of
    // 90 would give 35.1 and is raised to 38.
    Label(*button.face, "label", TopSurface(), Text::Outlined, text).fontSize =
        std::clamp(HeightOf(button) * 0.39f, 38.f, 72.f);
    return button;
}

engine::Button& Button(Node& parent, std::string name, const Box& box, Tone tone, std::string_view text,
                       std::string_view icon) {
    auto& button = Pushable(parent, std::move(name), box.OrSized(kButtonSize), PictureOf(tone));
    // The icon is square, and its side follows the height: 120 gives 66, and anything above 160
    // stays at 88.
    AddPrice(*button.face, TopSurface(), std::clamp(HeightOf(button) * 0.55f, 50.f, 88.f), icon, text);
    return button;
}

engine::Button& PriceButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view caption,
                            std::string_view icon, std::string_view price) {
    auto& button = Pushable(parent, std::move(name), box.OrSized({400, 150}), PictureOf(tone));
    // Named \"caption\" and not \"label\", so LabelOf returns the price on this kind of button.
    Label(*button.face, "caption", TopStrip(48, 14, kSideMargin), Text::Outlined, caption).fontSize = 38;
    AddPrice(*button.face, Fill(kSideMargin, 60, kSideMargin, 26), 56, icon, price);
    return button;
}

engine::Button& IconButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view icon,
                           std::string_view caption) {
    auto& button = Pushable(parent, std::move(name), box.OrSized(kSquareSize), PictureOf(tone));
    const float margin = HeightOf(button) * 0.17f;
    // Moves the icon up by kLip without changing its size. At a height of 120 the margin is 20.4,
    // so the top gets 13.4 and the bottom 27.4.
    Picture(*button.face, "icon", Fill(margin, margin - kLip, margin, margin + kLip), icon);
    // The negative inset and side margins let the caption hang 8 below the face and reach 24 past
    // each side. Without a caption there is no label node, and LabelOf would throw.
    if (!caption.empty()) Label(*button.face, "label", BottomStrip(44, -8, -24), Text::Caption, caption).wrap = false;
    return button;
}

engine::Button& RoundButton(Node& parent, std::string name, const Box& box, Tone tone, std::string_view icon) {
    // Round art covers the first four tones, in the order of Tone; `at` throws for a tone beyond
    // them.
    constexpr std::array kPictures{"ui/round-yellow", "ui/round-green", "ui/round-blue", "ui/round-red"};
    auto& button = Pushable(parent, std::move(name), box.OrSized(kSquareSize), kPictures.at(static_cast<int>(tone)));
    const float height = HeightOf(button);
    Picture(*button.face, "icon", {0, height * 0.04f, height * 0.55f, height * 0.55f}, icon);
    return button;
}

engine::Button& CloseButton(Node& parent, std::string name, const Box& box) {
    return RoundButton(parent, std::move(name), box.OrSized({108, 108}), Tone::Red, "icons/close");
}

engine::Button& CardButton(Node& parent, std::string name, const Box& box, std::string_view picture) {
    // Without a size in the box, the card takes that of its picture, or 120 by 120 if the picture
    // is not found.
    const engine::Picture* art = FindPicture(picture);
    return MakeCardButton(Group(parent, std::move(name), box.OrSized(art ? art->size() : kSquareSize)), picture);
}

// For a node that already exists; its place and size are left as they are.
engine::Button& MakeCardButton(Node& node, std::string_view picture) {
    auto& button = MakeButton(node);
    AddFace(button, picture);
    return button;
}

// Has no face, so BackgroundOf cannot be used on the result.
engine::Button& TapArea(Node& parent, std::string name, const Box& box) {
    return MakeButton(Group(parent, std::move(name), box));
}

engine::Label& LabelOf(const engine::Button& button) {
    return Part<engine::Label>(button, "label");
}

Image& IconOf(const engine::Button& button) {
    return Part<Image>(button, "icon");
}

Image& BackgroundOf(const engine::Button& button) {
    return button.face->Require<Image>();
}

GreyOut& GreyOf(const engine::Button& button) {
    return button.node().Require<GreyOut>();
}

engine::Toggle& Toggle(Node& parent, std::string name, const Box& box, bool on) {
    auto& toggle = MakeButton<engine::Toggle>(Group(parent, std::move(name), box.OrSized({170, 96})));
    // Links the sound to the toggle as well, in addition to what every button gets.
    toggle.node().Require<PlaySoundOnClick>().toggle = toggle;
    Node& face = AddFace(toggle, {});
    const auto look = [&face](const char* lookName, Color track, float knobX) -> Node& {
        Node& node = Picture(face, lookName, {}, "ui/toggle-track", track).node();
        Picture(node, "knob", {knobX, 0}, "ui/toggle-knob");
        return node;
    };
    toggle.whenOn = look("whenOn", Palette::Green, 38);
    toggle.whenOff = look("whenOff", Palette::Slate, -38);
    // Comes after both looks are assigned, so that the starting state has them to work with, and
    // it is set silently so that building the toggle does not count as a change.
    toggle.SetOnSilently(on);
    return toggle;
}

engine::TextField& TextField(Node& parent, std::string name, const Box& box, std::string_view placeholder) {
    Node& node = Picture(parent, std::move(name), box.OrSized({560, 100}), "ui/field").node();
    auto& field = node.Add<engine::TextField>();
    // The text and the placeholder share one rectangle, so the hint stands exactly where the typed
    // text will begin.
    const Box line = Fill(26, 12, 26, 12);
    field.label = Label(node, "label", line, Text::Body, {}, Anchor::Left);
    auto& hint = Label(node, "placeholder", line, Text::Body, placeholder, Anchor::Left);
    hint.color = Palette::Slate;
    field.placeholder = hint.node();
    return field;
}

}  // namespace game::kit
