/*
 * Builds the settings box with its language panel, and the question asked before quitting. Each
 * popup function turns a bare root into a dialog, adds the popup's component to that root and lets
 * WirePopup join the two. Rows, switches and the language list come from helpers that return what
 * the component has to keep. BuildLanguageRow is not called directly but handed to the panel as
 * the template for its entries.
 */
#include "data/tables/player_tables.h"
#include "data/tables/table.h"
#include "scenes/common/ui_manager.h"
#include "scenes/home/frame/frame_builders.h"
#include "scenes/kit/kit.h"
#include "sound/music_item.h"
#include "ui/popups/ui_quit_popup.h"
#include "ui/settings/language_panel.h"
#include "ui/settings/setting_box.h"

namespace game {

namespace {

// Used both for the size of an entry and for the height of the panel, so the two stay in
// agreement.
constexpr Vec2 kLanguageRow{740, 110};
constexpr float kLanguageGap = 8;

/// A well with an icon and a name on its left. The control goes on its right.
Node& SettingRow(Node& body, float y, std::string_view icon, std::string_view text) {
    // The rows are 140 high and are placed 156 apart, which leaves 16 between them. The name ends
    // at 374 from the left, and the widest control, the language button, begins at 390.
    Node& row = kit::Panel(body, "Row", {0, y, 780, 140, Anchor::Top}, kit::Surface::Inset);
    kit::Picture(row, "icon", {76, 0, 84, 84, Anchor::Left}, icon);
    kit::Label(row, "name", {256, 0, 236, 90, Anchor::Left}, kit::Text::Heading, text, Anchor::Left).wrap = false;
    return row;
}

// Both states are built on top of each other in mirror image: for on, the text is left and the
// knob right; for off, the reverse. MusicItem gets all four pieces, and one pair has to be hidden
// for the switch to read properly.
MusicItem& BuildSwitch(Node& row, std::string name) {
    auto& button = kit::CardButton(row, std::move(name), {-150, 0, 260, 108, Anchor::Right}, "ui/button-green");
    auto& item = button.node().Add<MusicItem>();
    item.btClick = button;
    item.imgBG = kit::BackgroundOf(button);
    // Off is at index 0 and on at index 1, and the button is built with the picture for on.
    item.sprites = {"ui/button-grey", "ui/button-green"};
    Node& face = *button.face;
    item.txtOn = kit::Label(face, "txtOn", {-42, 7, 136, 56}, kit::Text::Number, "lb_on");
    item.imgOn = kit::Picture(face, "imgOn", {76, 6, 76, 76}, "ui/toggle-knob");
    item.txtOff = kit::Label(face, "txtOff", {42, 7, 136, 56}, kit::Text::Number, "lb_off");
    item.imgOff = kit::Picture(face, "imgOff", {-76, 6, 76, 76}, "ui/toggle-knob");
    return item;
}

void BuildLanguageRow(Node& root) {
    // The root arrives without a size of its own from here, so it is set before the button and its
    // contents are laid out on it.
    root.size = kLanguageRow;
    auto& button = kit::MakeCardButton(root);
    auto& row = root.Add<LanguageItem>();
    button.onClick.Add(row, &LanguageItem::OnClickFlagButton);
    // The selection is shown by swapping the button's own background between the two pictures
    // below, green for chosen and blue for the others.
    row.selectedImage = kit::BackgroundOf(button);
    row.onSprite = kit::PictureOf(kit::Tone::Green);
    row.offSprite = kit::PictureOf(kit::Tone::Blue);
    row.flag = kit::Picture(*button.face, "flag", {76, 6, 90, 63, Anchor::Left});
    row.languageText =
        kit::Label(*button.face, "languageText", kit::Fill(144, 8, 28, 22), kit::Text::Number, {}, Anchor::Left);
}

LanguagePanel& BuildLanguagePanel(Node& parent) {
    const auto rows = static_cast<float>(Table<LanguageSpriteDictionary>().Value.size());
    // Each language adds 118 to a fixed 190. Five give 780 and eleven 1488; twelve would need 1606
    // and are cut to 1600, after which the rest is reached by scrolling.
    const float height = std::min(rows * (kLanguageRow.y + kLanguageGap) + 190, 1600.f);
    const auto dialog = kit::Dialog(parent, "languagePanel", {880, height}, "lb_language", {.close = "closeButton"});
    auto& panel = dialog.root.Add<LanguagePanel>();
    panel.closeButton = dialog.close;
    panel.sampleFlagButton = {"LanguageItem", BuildLanguageRow};
    // The entries' parent is the scrolling content, not the view around it, so that the grid
    // arranges them.
    panel.parentGroup = kit::ScrollGrid(dialog.body, "list", kit::Fill(), 1, kLanguageRow, Vec2{kLanguageGap}).content;
    dialog.root.SetActive(false);
    return panel;
}

/// These four lead nowhere yet.
void BuildLinks(Node& body) {
    // Two columns of 330 with a gap of 24 take 684 of the 700, and two rows of 96 with a gap of 8
    // take exactly 200. A fifth link would need a taller grid.
    Node& grid = kit::Grid(body, "Links", {0, 170, 700, 200, Anchor::Bottom}, 2, {330, 96}, {24, 8});
    grid.Add<CanvasGroup>().alpha = 0.7f;
    // The first entry has to keep its std::pair: the list takes its element type from it, and bare
    // braces alone give none.
    for (const auto& [name, text] : {std::pair{"btCredit", "lb_credits"},
                                     {"btCoupon", "lb_coupon"},
                                     {"btSupport", "lb_help_desk"},
                                     {"btTerm", "lb_terms"}}) {
        auto& button = kit::Button(grid, name, {0, 0, 330, 96}, kit::Tone::Grey, text);
        kit::LabelOf(button).fontSize = 32;
        // The group's alpha merely dims the links; this is what keeps them from being pressed.
        button.interactable = false;
    }
}

}  // namespace

void BuildSettingBox(Node& root) {
    const auto dialog = kit::MakeDialog(root, {920, 940}, "lb_settings", {.close = "btnClose"});
    auto& box = root.Add<SettingBox>();
    WirePopup(box, dialog);

    box.btSound = BuildSwitch(SettingRow(dialog.body, -90, "icons/sound", "lb_sound"), "btSound");
    box.btMusic = BuildSwitch(SettingRow(dialog.body, -246, "icons/music", "lb_music"), "btMusic");

    Node& language = SettingRow(dialog.body, -402, "icons/language", "lb_language");
    // The blank caption and the flag are starting values. Label and icon are kept so that the
    // chosen language can replace them.
    box.btLanguage =
        kit::Button(language, "btLanguage", {-205, 0, 370, 108, Anchor::Right}, kit::Tone::Blue, " ", "flags/en");
    box.languageText = kit::LabelOf(box.btLanguage);
    box.languageFlag = kit::IconOf(*box.btLanguage);

    BuildLinks(dialog.body);
    box.txtId = kit::Label(dialog.body, "txtId", {0, 34, 700, 44, Anchor::Bottom}, kit::Text::Small, {}, Anchor::Left);
    box.txtId->color = kit::Palette::Slate;
    // The panel hangs from the root and is added last, so it opens over the whole settings box.
    box.languagePanel = BuildLanguagePanel(root);
}

// It asks for no close button, unlike the settings. The two answers are connected straight to the
// popup and not stored; their inner edges are 19 from the middle, which leaves 38 between quitting
// and staying.
void BuildQuitPopup(Node& root) {
    const auto dialog = kit::MakeDialog(root, {860, 720}, "lb_quit_title");
    auto& popup = root.Add<UIQuitPopup>();
    WirePopup(popup, dialog);

    kit::Figure(dialog.body, "Guard", {0, 56}, 1.3f, "fighter");
    kit::Label(dialog.body, "txtQuestion", {0, -50, 700, 120}, kit::Text::Body, "lb_quit_question").fontSize = 44;
    kit::Button(dialog.body, "btnQuit", {-184, 84, 330, 120, Anchor::Bottom}, kit::Tone::Red, "lb_quit_game")
        .onClick.Add(popup, &UIQuitPopup::OnClick_Quit);
    kit::Button(dialog.body, "btnCancel", {184, 84, 330, 120, Anchor::Bottom}, kit::Tone::Green, "lb_stay")
        .onClick.Add(popup, &UIQuitPopup::OnClose_Cancle);
}

}  // namespace game
