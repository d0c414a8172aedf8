/*
 * Builds the transport page, a column of loot slots under a heading and a panel for the horses. A
 * slot holds three views stacked in the same rectangle, for an empty slot, a waiting pack and a
 * cart on the road, and LootTransportItem receives the handles to all of them. Only the empty view
 * starts active. LootPanel collects the slots, and also takes the fight button and a badge on the
 * loot tab, which lie outside this page.
 */
#include "home/loot/loot_panel.h"
#include "data/modules/data_loot.h"
#include "home/loot/background_scroll.h"
#include "home/loot/loot_transport_item.h"
#include "scenes/common/notify.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/loot/loot_widgets.h"
#include "scenes/kit/kit.h"
#include "ui/framework/notify.h"

namespace game {

namespace {

using kit::Text;

// The pitch must exceed the slot height: 332 - 316 leaves a gap of 16. The first slot's top edge
// is at 410 + 158 = 568, below the horses' panel, which ends at 676 - 80 = 596.
constexpr Vec2 kSlotSize{1000, 316};
constexpr float kSlotPitch = 332, kFirstSlotY = 410, kHeadingY = 676;
/// The column of each view's button.
constexpr float kActionX = 320;

// The views carry a number badge each, since a badge inside one view would vanish with it.
Label& SlotNumber(Node& view, std::string name) {
    return kit::Badge(view, std::move(name), {22, -22, Anchor::TopLeft});
}

void BuildEmptyView(Node& slot, LootTransportItem& item) {
    Node& view = kit::Panel(slot, "tfEmpty", kit::Fill(), kit::Surface::Glass);
    item.tfEmpty = view;
    kit::Picture(view, "Outline", {-350, 0, 198, 180}, "loot/common", kit::Palette::Ink.WithAlpha(0.45f));
    kit::Label(view, "txtEmpty", {100, 36}, Text::Outlined, "lb_empty");
    kit::Label(view, "txtHint", {100, -36, 680, 80}, Text::Caption, "lb_loot_empty_hint");
    item.txtSlotEmpty = SlotNumber(view, "txtSlotEmpty");
}

void BuildWaitingView(Node& slot, LootTransportItem& item) {
    Node& view = kit::Panel(slot, "tfNormal", kit::Fill());
    item.tfNormal = view;
    // Neither this frame nor the pack inside it is given a picture here; the item holds both
    // images so that they can follow the pack in the slot.
    item.imgBgLoot = kit::Picture(view, "imgBgLoot", {-345, 2, 246, 256});
    item.imgLoot = kit::Picture(item.imgBgLoot->node(), "imgLoot", {0, 6, 198, 180});
    item.txtGold = kit::Stat(view, "txtGold", {-30, 82, 330, 64}, "icons/gold");
    item.txtBp = kit::Stat(view, "txtBp", {-30, 4, 330, 64}, "icons/soldier-exp");
    item.txtTime = kit::Stat(view, "txtTime", {-30, -74, 330, 64}, "icons/clock");

    kit::Picture(view, "Horse", {kActionX - 56, 76, 130, 120}, "home/horse-free");
    item.txtHorseRemain = kit::Label(view, "txtHorseRemain", {kActionX + 64, 68, 110, 56}, Text::Number);
    item.btTransport = kit::Button(view, "btTransport", {kActionX, -56, 300, 120}, kit::Tone::Green, "lb_transport");
    item.txtSlotNormal = SlotNumber(view, "txtSlotNormal");
    view.SetActive(false);
}

void BuildRoad(Node& view, LootTransportItem& item) {
    constexpr float kRoadScale = 0.5f;
    Node& window = kit::Group(view, "Window", kit::Fill(18, 18, 18, 24));
    window.Add<Clip>();
    // The road is laid out at twice the slot's width and 620 high, then halved in scale, which
    // makes its tiles half as large. It ends up 1000 x 310 and still covers the window, which is
    // 964 x 274 after its insets.
    Image& road = kit::Picture(window, "backgroundScroll", {0, 6, kSlotSize.x / kRoadScale, 620}, "home/road");
    road.fit = Image::Fit::Tile;
    road.node().scale = Vec2{kRoadScale};
    item.backgroundScroll = road.node().Add<BackgroundScroll>();
    item.backgroundScroll->speed = 300;

    item.horse = kit::Figure(window, "horse", {-170, -112}, 0.9f, "horse", "default");
}

void BuildCartView(Node& slot, LootTransportItem& item) {
    Node& view = kit::Panel(slot, "tfTransporting", kit::Fill(), kit::Surface::Wood);
    item.tfTransporting = view;
    BuildRoad(view, item);
    item.btnHouse = kit::TapArea(view, "btnHouse", {-170, 0, 460, 260});
    // This tap area has no rectangle of its own and fills the view, while btnHouse covers just the
    // part around the horse. The sparkles further down are its children, so they show and hide
    // with it.
    item.btBgOpen = kit::TapArea(view, "btBgOpen");

    item.txtTimeTransporting = kit::Counter(view, "txtTimeTransporting", {kActionX, 84, 280, 64}, "icons/clock");
    auto& skip =
        kit::PriceButton(view, "btSkip", {kActionX, -42, 300, 150}, kit::Tone::Blue, "lb_loot_skip", "icons/gem");
    item.btSkip = skip;
    item.txtCostSkip = kit::LabelOf(skip);
    // It cannot share the view with the skip button or the timer. It spans y from -65 to 65,
    // btSkip from -117 to 33 and the timer from 52 to 116.
    item.btOpen = kit::Button(view, "btOpen", {kActionX, 0, 290, 130}, kit::Tone::Yellow, "lb_open");
    kit::Pulse(item.btOpen->node(), 0.04f);
    kit::Sparkles(item.btBgOpen->node(), {-292, 50, 220, 160});
    item.txtSlotTransporting = SlotNumber(view, "txtSlotTransporting");
    view.SetActive(false);
}

LootTransportItem& BuildSlot(Node& parent, int index) {
    // Slots go downwards from the first: index 0 is at y 410, index 1 at 78 and index 3 at 410 -
    // 996 = -586.
    Node& slot = kit::Group(parent, "Slot" + std::to_string(index),
                            {{0, kFirstSlotY - kSlotPitch * static_cast<float>(index)}, kSlotSize});
    auto& item = slot.Add<LootTransportItem>();
    BuildEmptyView(slot, item);
    BuildWaitingView(slot, item);
    BuildCartView(slot, item);
    // Added after the three views and beside them, so the badge does not depend on which view is
    // active.
    item.notify = BuildNotify(slot, "notify");
    return item;
}

}  // namespace

void BuildTransportPage(HomeLayout& home) {
    Node& root = kit::Group(home.transportPage, "LootPanel");
    auto& panel = root.Add<LootPanel>();
    kit::Picture(root, "Meadow", kit::Fill(), "home/meadow").fit = Image::Fit::Cover;
    kit::Ribbon(root, "txtTitle", {-130, kHeadingY, 720, 130}, "lb_loot_transport");

    Node& stall = kit::Panel(root, "Horses", {376, kHeadingY, 248, 160});
    panel.imgHorse.push_back(kit::Picture(stall, "imgHorse", kit::Fill(18)));
    panel.sprHorse = {"home/horse", "home/horse-free"};

    // The place in lsTransportItems equals the slot's index, and so its place on the page from the
    // top.
    for (int index = 0; index < LootSave::MAX_BOX; ++index) panel.lsTransportItems.push_back(BuildSlot(root, index));
    panel.btFight = home.fightButton;
    // This badge hangs from the tab and not from the page, so it can be seen while another page is
    // open.
    panel.notify = BuildNotify(home.lootTab, "notify", {58, 52});
}

}  // namespace game
