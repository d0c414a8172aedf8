/*
 * Builds the row of loot boxes on the home page and the one info panel that they share. The panel
 * is made first, because each box is given a reference to it. Every box holds several looks on top
 * of each other, each under its own CanvasGroup; all but the empty look start hidden, and
 * UIBoxItem receives the groups to switch between them. Clicks are bound here to methods of
 * UIBoxItem and UIBoxesInfo.
 */
#include "home/loot/ui_box_list.h"
#include "data/modules/data_loot.h"
#include "home/loot/ui_box_item.h"
#include "home/loot/ui_boxes_info.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/loot/loot_widgets.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

using kit::Text;

constexpr Vec2 kBoxSize{246, 290};
// The distance between the centres of two boxes. With a box 246 wide it leaves a gap of 14.
constexpr float kBoxPitch = 260;

// The panel's component sits on the dialog's root, which is switched off at the end, so the panel
// exists but stays unseen until something activates that root.
UIBoxesInfo& BuildInfoPanel(Node& parent) {
    auto dialog = kit::Dialog(parent, "UIBoxesInfo", {760, 860}, " ", {.close = "btnClose"});
    auto& info = dialog.root.Add<UIBoxesInfo>();
    info.canvasGroup = dialog.group;
    info.txtBoxName = dialog.title;
    dialog.close->onClick.Add(info, &UIBoxesInfo::Hide);

    Node& stage = kit::Panel(dialog.body, "Stage", {0, 110, 640, 470}, kit::Surface::Inset);
    Node& window = kit::Group(stage, "Window", kit::Fill(6));
    // The rays are 760 across and the stage only 640 by 470, so without the clip they would spill
    // over its frame.
    window.Add<Clip>();
    kit::Rays(window, {0, 0, 760, 760});
    kit::Sparkles(window, {0, 0, 520, 380});
    info.imgIcon = kit::Picture(window, "imgIcon", {0, 0, 396, 360});

    // Both offers are placed at the same spot, so they are alternatives. Each gets a CanvasGroup
    // on its button node, which also covers the hint because the hint is a child of the button.
    const auto offer = [&](const char* name, const char* hint, kit::Tone tone, const char* caption,
                           const char* icon) -> Button& {
        auto& button = kit::PriceButton(dialog.body, name, {0, -274, 440, 156}, tone, caption, icon);
        kit::Label(button.node(), "Hint", {0, 114, 640, 50}, Text::Small, hint);
        button.node().Add<CanvasGroup>();
        return button;
    };
    auto& start =
        offer("buttonStartCooldown", "lb_loot_transport_hint", kit::Tone::Green, "lb_transport", "icons/clock");
    start.onClick.Add(info, &UIBoxesInfo::OnClick_StartCooldown);
    info.buttonStartCooldown = start.node().Get<CanvasGroup>();
    info.txtButton = kit::LabelOf(start);

    auto& openNow = offer("buttonOpenNow", "lb_loot_open_now_hint", kit::Tone::Yellow, "lb_open_now", "icons/gem");
    openNow.onClick.Add(info, &UIBoxesInfo::OnClick_OpenNow);
    info.buttonOpenNow = openNow.node().Get<CanvasGroup>();
    info.txtGemOpen = kit::LabelOf(openNow);

    dialog.root.SetActive(false);
    return info;
}

// Adds the group and hides it at once, so that a new box does not show all its looks together.
CanvasGroup& HiddenGroup(Node& node) {
    auto& group = node.Add<CanvasGroup>();
    group.SetShown(false);
    return group;
}

constexpr float kPillY = -96;

// Returns the label inside the pill, not the pill, because the time text is what the box has to
// update.
Label& TimePill(Node& parent, std::string name) {
    Node& pill = kit::Panel(parent, "Pill", {0, kPillY, 214, 54}, kit::Surface::Pill);
    kit::Picture(pill, "Clock", {-80, 0, 48, 48}, "icons/clock");
    return kit::Label(pill, std::move(name), {22, 0, 144, 48}, Text::Number);
}

/// On a chest that is on its way, the house that it is bound for sits at the start of its countdown.
void BuildHouseButton(Node& cooldown, UIBoxItem& box) {
    auto& house = kit::RoundButton(cooldown, "btnHouse", {-76, kPillY, 96, 96}, kit::Tone::Blue, "icons/home");
    house.onClick.Add(box, &UIBoxItem::OnBtnHouseClick);
}

void BuildClosedView(Button& button, UIBoxItem& box) {
    Node& view = kit::Group(*button.face, "cgvNormal");
    box.cgvNormal = HiddenGroup(view);
    kit::Picture(view, "Card", kit::Fill(), "ui/card-plain");
    box.imgLootIcon = kit::Picture(view, "imgLootIcon", {0, 14, 176, 160});
    box.txtBoxName = kit::Label(view, "txtBoxName", {0, 108, 210, 44}, Text::Heading);
    box.txtBoxName->fontSize = 34;
    box.fxLanding = kit::Emitter(view, "fxLanding", {0, 0}, kit::Burst::Stars());

    Node& waiting = kit::Group(view, "cgvWaiting");
    box.cgvWaiting = HiddenGroup(waiting);
    box.txtTimeWaiting = TimePill(waiting, "txtTimeWaiting");

    Node& cooldown = kit::Group(view, "cgvCooldown");
    box.cgvCooldown = HiddenGroup(cooldown);
    box.txtTimeRemain = TimePill(cooldown, "txtTimeRemain");
    box.txtTimeRemain->color = kit::Palette::Green;
    // Makes room for the house button, which spans x from -124 to -28 and so covers the pill's
    // clock. The label's centre moves from 22 to 36.
    box.txtTimeRemain->node().position.x += 14;
    BuildHouseButton(cooldown, box);
    Node& tag = kit::Picture(cooldown, "Price", {0, -34, 200, 100}, kit::PictureOf(kit::Tone::Yellow)).node();
    // Scales the tag with everything in it, so its 200 by 100 picture appears as 136 by 68 while
    // the children keep their full-size coordinates.
    tag.scale = Vec2{0.68f};
    kit::Picture(tag, "Gem", {-42, 7, 68, 68}, "icons/gem");
    box.txtGem = kit::Label(tag, "txtGem", {36, 7, 90, 76}, Text::Title);
}

// This look is a button of its own beside the slot's face, so a tap on a finished chest goes to
// OnClick_Open and not to the slot's OnClick_Transport.
void BuildReadyView(Node& root, UIBoxItem& box) {
    auto& button = kit::CardButton(root, "cgvOpen", kit::Fill(), "ui/card-gold");
    button.onClick.Add(box, &UIBoxItem::OnClick_Open);
    box.cgvOpen = HiddenGroup(button.node());
    kit::Rays(*button.face, {0, 24, 290, 290}, kWhite);
    box.imgLootOpenIcon = kit::Picture(*button.face, "imgLootOpenIcon", {0, 30, 198, 180});
    kit::Sparkles(*button.face, {0, 30, 220, 190});
    kit::Pulse(kit::Label(*button.face, "txtOpen", {0, -94, 210, 58}, Text::Outlined, "lb_open").node());
}

UIBoxItem& BuildBox(Node& row, int index, UIBoxesInfo& info) {
    // Centres the row on its parent whatever the number of boxes. With four boxes the centres
    // would be at -390, -130, 130 and 390. Dividing by 2.f keeps the half step that an even count
    // needs.
    const float x = (static_cast<float>(index) - (LootSave::MAX_BOX - 1) / 2.f) * kBoxPitch;
    auto& button = kit::CardButton(row, "Box" + std::to_string(index), {{x, 0}, kBoxSize});
    auto& box = button.node().Add<UIBoxItem>();
    box.popupBoxInfo = info;
    box.arrivalOrder = kit::Order::Screen - 1;
    button.onClick.Add(box, &UIBoxItem::OnClick_Transport);

    Image& empty = kit::Picture(button.node(), "cgvEmpty", kit::Fill(), "ui/slot-empty");
    empty.node().Add<Button>().interactable = false;
    // Unlike the other looks, this group is not hidden, so a box that has not been filled yet
    // shows as empty.
    box.cgvEmpty = empty.node().Add<CanvasGroup>();
    kit::Picture(empty.node(), "Outline", {0, 24, 150, 136}, "loot/common", kit::Palette::Ink.WithAlpha(0.25f));
    kit::Label(empty.node(), "txtEmpty", {0, -82, 210, 44}, Text::Caption, "lb_empty");

    BuildClosedView(button, box);
    BuildReadyView(button.node(), box);
    return box;
}

}  // namespace

void BuildLootBoxes(HomeLayout& home) {
    UIBoxesInfo& info = BuildInfoPanel(home.overlay);
    auto& list = home.lootBoxes.Add<UIBoxList>();
    // Boxes are added in slot order, so a box's position in uiBoxes matches its number in the row.
    for (int index = 0; index < LootSave::MAX_BOX; ++index)
        list.uiBoxes.push_back(BuildBox(home.lootBoxes, index, info));
}

}  // namespace game
