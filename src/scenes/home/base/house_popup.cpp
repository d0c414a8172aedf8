/*
 * Builds the dialog for a building's level, reward, upgrade and progress, and wires its pieces
 * into HousePopup. The head with picture and texts is common to all states. Below it, objInfo,
 * objUpgrading and objLastLevel fill the same area, so one of them should be active at a time. The
 * upgrade button hangs from the body and not from objInfo, so it has to be shown and hidden
 * separately. The whole dialog is switched off once everything is wired.
 */
#include "home/buildings/house_popup.h"
#include "app/enum_names.h"
#include "data/tables/building_tables.h"
#include "scenes/home/base/base_builders.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

using kit::Text;

constexpr Vec2 kDialogSize{980, 1240};
constexpr float kHeadHeight = 420;
/// Over the other panels of the overlay, and under the pooled popups.
constexpr int kOrder = kit::Order::Popup - 10;

/// All that lies below the building's picture.
kit::Box LowerPart() {
    // The head starts 10 below the body's top and is 420 high, so its foot is at 430. This area
    // begins at 450, which leaves a gap of 20.
    return kit::Fill(20, kHeadHeight + 30, 20, 20);
}

// The card takes the left 360 of the head, and the texts begin at 380.
void BuildHead(Node& body, HousePopup& popup) {
    Node& head = kit::Group(body, "Head", kit::TopStrip(kHeadHeight, 10, 20));
    Node& card = kit::Picture(head, "Card", {180, 0, 360, 400, Anchor::Left}, "ui/card-common").node();
    const kit::Box kIcon{0, 8, 320, 320};
    popup.icon = kit::Picture(card, "icon", kIcon);
    // Each building's picture waits here, hidden, so that it is made ahead at the size at which the popup shows it.
    Node& icons = kit::Group(card, "iconsAhead");
    icons.SetActive(false);
    // The loop runs over the values of the enum, not over the sites of the village, so each
    // BuildingType is looked up in the table here.
    for (const auto type : EnumValues<Constant::BuildingType>()) {
        kit::Picture(icons, NameOf(type), kIcon, BuildingTableOf(type).icon);
    }
    popup.celebration = kit::Emitter(card, "celebration", {}, kit::Burst::Stars());

    // The column sets the positions, so the boxes in it give just their sizes. Their heights and
    // two gaps come to 116 + 130 + 150 + 16 = 412, which nearly fills the head's 420: a taller
    // text needs a taller head.
    Node& texts = kit::Column(head, "Texts", kit::Fill(380, 0, 0, 0), 8);
    popup.description = kit::Label(texts, "description", {0, 0, 460, 116}, Text::Heading);
    popup.description->fontSize = 42;
    popup.info = kit::Label(texts, "info", {0, 0, 460, 130}, Text::Body);
    popup.info->fontSize = 34;
    popup.collectButton =
        kit::PriceButton(texts, "collectButton", {0, 0, 380, 150}, kit::Tone::Yellow, "lb_collect", "icons/gold");
    // The popup keeps the button's label and icon, so that amount and currency can change without
    // building the button again.
    popup.collectValue = kit::LabelOf(popup.collectButton);
    popup.iconCurrency = kit::IconOf(popup.collectButton);
}

// Both numbers go through here so that they share one height and size; x picks the column.
Label& LargeNumber(Node& panel, std::string name, float x) {
    auto& value = kit::Label(panel, std::move(name), {x, 44, 300, 90}, Text::Heading);
    value.fontSize = 76;
    return value;
}

// Two columns stand 220 to either side of the middle, the present level on the left and the next
// on the right. The labels end 50 short of the middle and the arrow reaches 42, so wider labels
// would run into it. Texts given a key are fixed; the others are filled through the popup's
// fields.
void BuildFigures(Node& body, HousePopup& popup) {
    constexpr float kColumnX = 220;
    Node& view = kit::Group(body, "objInfo", LowerPart());
    popup.objInfo = view;

    Node& panel = kit::Panel(view, "Figures", kit::TopStrip(360), kit::Surface::Inset);
    kit::Label(panel, "currentLV", {-kColumnX, 122, 340, 50}, Text::Body, "lb_building_now");
    popup.nextLV = kit::Label(panel, "nextLV", {kColumnX, 122, 340, 50}, Text::Body);
    popup.currentMaxReward = LargeNumber(panel, "currentMaxReward", -kColumnX);
    popup.nextLevelMaxReward = LargeNumber(panel, "nextLevelMaxReward", kColumnX);
    popup.nextLevelMaxReward->color = kit::Palette::Gain;
    kit::Picture(panel, "Arrow", {0, 64, 84, 84}, "icons/arrow-right");

    kit::Label(panel, "txtExp", {-kColumnX, -52}, Text::Small, "lb_building_exp");
    kit::Label(panel, "txtTime", {kColumnX, -52}, Text::Small, "lb_building_time");
    popup.expValue = kit::Counter(panel, "expValue", {-kColumnX, -116, 280, 64}, "icons/exp");
    popup.nextLevelTime = kit::Counter(panel, "nextLevelTime", {kColumnX, -116, 280, 64}, "icons/clock");

    // The view's foot is 20 above the body's, so this line spans 206 to 266 there. The upgrade
    // button reaches up to 192 and stays clear of it.
    popup.txtRequirement = kit::Label(view, "txtRequirement", kit::BottomStrip(60, 186), Text::Body);
}

void BuildUpgradeButton(Node& body, HousePopup& popup) {
    auto& button = kit::PriceButton(body, "upgradeButton", {0, 112, 460, 160, Anchor::Bottom}, kit::Tone::Green,
                                    "lb_upgrade", "icons/gold");
    popup.upgradeButton = button;
    popup.upgradeValue = kit::LabelOf(button);
    popup.iconUpgrade = kit::IconOf(button);
    // The label's parent is kept so that the price can be hidden as a row while the button itself
    // stays.
    popup.tfUpgradeNormal = popup.upgradeValue->node().parent();

    // The second content of the button, shown in place of the price. It is put on the face to sink
    // with it when pressed. Both start active, so one must be hidden before the button is shown.
    Node& videos = kit::Group(*button.face, "tfUpgradeGemMine", {0, -17, 220, 64});
    popup.tfUpgradeGemMine = videos;
    kit::Picture(videos, "Video", {30, 0, 60, 60, Anchor::Left}, "icons/video");
    popup.upgradeAdsValue = kit::Label(videos, "upgradeAdsValue", kit::Fill(64, 0, 0, 0), Text::Number);
}

void BuildProgress(Node& body, HousePopup& popup) {
    Node& view = kit::Panel(body, "objUpgrading", LowerPart(), kit::Surface::Inset);
    popup.objUpgrading = view;
    popup.txtUpgrading = kit::Label(view, "txtUpgrading", {0, 240, 760, 66}, Text::Heading);
    // The bar spans -300 to 360. The hammer, -380 to -260, overlaps its left end and is therefore
    // added after it.
    popup.progressBar = kit::Bar(view, "progressBar", {30, 140, 660, 72});
    popup.txtTimeBar = kit::BarLabel(popup.progressBar, "txtTimeBar");
    popup.txtTimeBar->fontSize = 42;
    kit::Sway(kit::Picture(view, "Hammer", {-320, 146, 120, 120}, "icons/hammer").node(), 22, 0.6f);

    // Clear of where the upgrade button stands, so that a double tap on either never presses the other.
    popup.btnSkip =
        kit::PriceButton(view, "btnSkip", {0, -20, 420, 150}, kit::Tone::Blue, "lb_building_skip", "icons/gem");
    popup.skipValue = kit::LabelOf(popup.btnSkip);
    kit::Label(view, "txtAway", {0, -200, 560, 130}, Text::Body, "lb_building_away");
}

void BuildLastLevel(Node& body, HousePopup& popup) {
    Node& view = kit::Panel(body, "objLastLevel", LowerPart(), kit::Surface::Inset);
    popup.objLastLevel = view;
    // Rays and crown share a centre, and the rays come first to shine from behind.
    kit::Rays(view, {0, 90, 420, 420});
    kit::Bob(kit::Picture(view, "Crown", {0, 90, 220, 220}, "icons/crown").node());
    kit::Label(view, "txtLastLevel", {0, -130, 760, 70}, Text::Heading, "lb_building_max");
    kit::Label(view, "txtLastLevelHint", {0, -216, 760, 96}, Text::Body, "lb_building_max_hint");
}

}  // namespace

HousePopup& BuildHousePopup(Node& overlay) {
    const auto dialog = kit::Dialog(overlay, "HousePopup", kDialogSize, " ", {.close = "closeButton", .order = kOrder});
    auto& popup = dialog.root.Add<HousePopup>();
    // The dialog was given an order of its own, and its canvas is handed on so that the popup
    // works with the same one.
    popup.canvas = dialog.root.Get<Canvas>();
    popup.overrideSorting = true;
    popup.mainPanel = dialog.content;
    popup.namePopup = dialog.title;
    popup.closeButton = dialog.close;
    // Gold is at index 0 and gem at 1; code that picks a picture by index relies on this order.
    popup.sprCurrency = {"icons/gold", "icons/gem"};

    // The progress and last-level panels come after the upgrade button and would cover it if left
    // active with it.
    BuildHead(dialog.body, popup);
    BuildFigures(dialog.body, popup);
    BuildUpgradeButton(dialog.body, popup);
    BuildProgress(dialog.body, popup);
    BuildLastLevel(dialog.body, popup);
    // This comes last, so the pieces are all in place before the popup is first opened.
    dialog.root.SetActive(false);
    return popup;
}

}  // namespace game
