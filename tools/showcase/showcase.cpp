/*
 * Builds the showcase scene: a screen with pages of controls, lists and ornaments, and a dialog.
 * The dialog is made first because a button on the controls page opens it; its own buttons only
 * hide it, so it can be opened again. LogAnswers comes last, as it walks the tree that the other
 * functions have built and hooks a logging handler to the controls it finds there.
 */
#include "showcase/showcase.h"

#include "scenes/kit/kit.h"

namespace game {

namespace {

using kit::Text;
using kit::Tone;

constexpr const char* kFigures[] = {"fighter", "archer", "wizard", "priest", "rearguard", "assassin"};

// Reaches only the controls that exist at the time of the call; any added afterwards would not be
// logged.
void LogAnswers(Node& root) {
    for (Button* button : root.GetAllInChildren<Button>()) {
        // The pointer is copied, as the loop variable is gone by the time of a click. It points to
        // the button that owns the event.
        button->onClick.Add(root, [button] { Log::Info("clicked {}", button->node().name); });
    }
    for (Slider* slider : root.GetAllInChildren<Slider>()) {
        slider->onValueChanged.Add(root, [](float value) { Log::Info("slid to {:.2f}", value); });
    }
    for (TextField* field : root.GetAllInChildren<TextField>()) {
        field->onEndEdit.Add(root, [](const std::string& text) { Log::Info("typed {}", text); });
    }
    for (PagingView* pager : root.GetAllInChildren<PagingView>()) {
        pager->onPageChanged.Add(root, [](int page) { Log::Info("turned to page {}", page); });
    }
}

void BuildButtons(Node& column, Node& dialog) {
    Node& tones = kit::Grid(column, "Tones", {}, 3, {310, 120});
    // Refers to the dialog's node, which stays in the scene while hidden, so the handler works for
    // every opening.
    kit::Button(tones, "btnDialog", {}, Tone::Yellow, "Dialog").onClick.Add(dialog, [&dialog] {
        dialog.SetActive(true);
    });
    kit::Button(tones, "btnKey", {}, Tone::Green, "lb_continue");
    kit::Button(tones, "btnLong", {}, Tone::Blue, "A rather long text on a button");
    kit::Button(tones, "btnSell", {}, Tone::Red, "1250", "icons/gold");
    kit::Button(tones, "btnVideo", {}, Tone::Purple, "Free", "icons/video");
    // Shows the look of a button that cannot be pressed.
    kit::Button(tones, "btnOff", {}, Tone::Green, "Off").interactable = false;

    Node& icons = kit::Row(column, "Icons", {}, 28);
    kit::PriceButton(icons, "btnPrice", {0, 0, 310, 150}, Tone::Yellow, "Upgrade", "icons/gem", "40");
    kit::IconButton(icons, "btnSettings", {}, Tone::Blue, "icons/settings");
    kit::NoticeDot(kit::IconButton(icons, "btnGift", {}, Tone::Yellow, "icons/gift", "Daily").node(), "Notice");
    kit::RoundButton(icons, "btnPlus", {}, Tone::Green, "icons/plus");
    kit::CloseButton(icons);
}

void BuildControls(Node& page, Node& dialog) {
    Node& column = kit::Column(page, "Column", kit::Fill(40), 30, Anchor::Top);
    BuildButtons(column, dialog);

    Node& wood = kit::Panel(column, "Wood", {0, 0, 980, 440}, kit::Surface::Wood);
    kit::Slider(wood, "Slider", {-130, 130}, kit::Palette::Gold, 0.4f);
    kit::Toggle(wood, "tglOn", {330, 130}, true);
    kit::TextField(wood, "Field", {-130, 10}, "Type here");
    kit::Toggle(wood, "tglOff", {330, 10});
    Node& well = kit::Panel(wood, "Well", kit::BottomStrip(120, 40, 40), kit::Surface::Dark);
    // The text is not worked out from the fill: 0.7 and "70/100" agree only because both are
    // written so.
    kit::BarLabel(kit::Bar(well, "Bar", {-220, 0}, kit::Palette::Green, 0.7f), "txtBar").SetText("70/100");
    // A nearly empty bar: 0.03 of 220 is 6.6 wide, much less than the height of 44, which shows
    // how so short a fill is drawn.
    kit::Bar(well, "LowBar", {120, 0, 220, 44}, kit::Palette::Red, 0.03f);
    kit::Badge(well, "txtLevel", {300, 0}, "4");
    kit::Badge(well, "txtCount", {380, 0}, "12", "ui/badge-red");

    Node& paper = kit::Panel(column, "Paper", {0, 0, 980, 400});
    kit::Label(paper, "Heading", {0, 145}, Text::Heading, "A heading on parchment");
    // The sample puts the font to the test: stacked Vietnamese accents, Cyrillic and Turkish
    // letters, and pairs such as AV, To and Wa that need kerning.
    kit::Label(paper, "Body", {0, 40, 880, 140}, Text::Body,
               "Body text wraps, takes <color=#C8403F>colour tags</color> and speaks other languages: "
               "Tiếng Việt, Русский, Türkçe. AVATAR, To, Wave.");
    Node& inset = kit::Panel(paper, "Inset", kit::BottomStrip(110, 36, 30), kit::Surface::Inset);
    kit::Stat(inset, "txtHealth", {-320, 0}, "icons/health").SetNumber(320);
    kit::Stat(inset, "txtAttack", {-70, 0}, "icons/attack").SetNumber(45);
    kit::Label(inset, "Small", {270, 0}, Text::Small, "Small print");

    Node& glass = kit::Panel(column, "Glass", {0, 0, 980, 100}, kit::Surface::Glass);
    kit::Label(glass, "Outlined", {-220, 0, 480, 60}, Text::Outlined, "Outlined <color=yellow>on art</color>");
    kit::Label(glass, "Caption", {160, 0}, Text::Caption, "Caption");
    kit::Label(glass, "Number", {370, 0}, Text::Number, "-114");
}

// Frames repeat after 4 cards and figures after 6, so a pairing comes back after 12: card 12 looks
// like card 0 but for its level, 13 instead of 1.
void AddCard(Node& parent, int index) {
    constexpr const char* kFrames[] = {"ui/card-common", "ui/card-rare", "ui/card-elite", "ui/card-legend"};
    auto& card = kit::CardButton(parent, fmt::format("Card{}", index), {}, kFrames[index % std::size(kFrames)]);
    kit::Figure(*card.face, "Figure", {0, -70}, 0.9f, kFigures[index % std::size(kFigures)]);
    kit::Badge(*card.face, "txtLevel", {-26, -26, Anchor::TopRight}, std::to_string(index + 1));
}

// Makes a row without text. The list reuses its rows, so whatever depends on the row's number
// belongs in bindRow.
void BuildRow(Node& row) {
    kit::Label(kit::Panel(row, "Panel", kit::Fill(16, 6, 28, 6)), "Label", kit::Fill(24), Text::Body);
}

void BuildLists(Node& page) {
    // The 14 cards go into both the strip and the grid; the 1000 rows show why the list below
    // recycles its rows.
    constexpr int kCards = 14, kRows = 1000;
    const auto well = [&page](const kit::Box& box) -> Node& {
        return kit::Panel(page, "Well", box, kit::Surface::Glass);
    };
    // The three wells are stacked with gaps of 30: the strip covers 40 to 320 from the top, the
    // grid 350 to 970, and the list starts at 1000. Changing one height means moving what lies
    // below it.
    auto& strip = kit::ScrollList(well(kit::TopStrip(280, 40, 40)), "Strip", kit::Fill(8), 20, Axis::Horizontal);
    auto& grid = kit::ScrollGrid(well(kit::TopStrip(620, 350, 40)), "Grid", kit::Fill(8), 4, {210, 240});
    for (int i = 0; i < kCards; ++i) {
        AddCard(*strip.content, i);
        AddCard(*grid.content, i);
    }

    auto& list = kit::RecyclingList(well(kit::Fill(40, 1000, 40, 90)), "Rows", kit::Fill(8), {"Row", BuildRow}, 120);
    // Numbers start at 0, so row 0 reads "Row 1 of 1000". Writing int{kRows} passes a temporary;
    // fmt takes its arguments by reference, and kRows itself would then have to be captured.
    list.bindRow = {list, [](Node& row, int number) {
                        row.GetInChildren<Label>()->SetText(fmt::format("Row {} of {}", number + 1, int{kRows}));
                    }};
    // Comes after bindRow is set, so that the rows have their filler when they appear.
    list.Reload(kRows);
}

void BuildOrnaments(Node& page) {
    kit::Ribbon(page, "Title", {0, -110, Anchor::Top}, "Ornaments", "ui/ribbon-gold");
    kit::Rays(page, {0, 380});
    kit::Glow(page, {0, 380});
    kit::Figure(page, "Figure", {0, 240}, 2, "mercenary", "3");
    kit::Sparkles(page, {0, 380, 500, 500});

    Node& moving = kit::Row(page, "Moving", {0, 0}, 70);
    // The holder takes the place in the row, so the crown can move inside it without working
    // against the row's layout.
    kit::Bob(kit::Picture(kit::Group(moving, "Holder", {0, 0, 128, 128}), "Bob", {}, "icons/crown").node());
    kit::Pulse(kit::Picture(moving, "Pulse", {}, "icons/health").node());
    kit::Sway(kit::Picture(moving, "Sway", {}, "icons/gift").node());
    kit::Spinner(moving, "Spinner", {});

    Node& images = kit::Row(page, "Images", {0, -230}, 30);
    // Each call adds another picture of the same map, so the three effects below show side by
    // side, one to a picture.
    const auto map = [&images]() -> Image& { return kit::Picture(images, "Map", {0, 0, 300, 250}, "maps/map-1"); };
    map().grey = 1;
    map().dissolve = 0.5f;
    map().fillAmount = 0.6f;

    Node& bursts = kit::Row(page, "Bursts", {0, -600});
    const std::pair<const char*, ParticleStyle> styles[] = {{"Stars", kit::Burst::Stars()},
                                                            {"Coins", kit::Burst::Coins()},
                                                            {"Dust", kit::Burst::Dust()},
                                                            {"Confetti", kit::Burst::Confetti()}};
    for (const auto& [name, style] : styles) {
        auto& button = kit::Button(bursts, fmt::format("btn{}", name), {0, 0, 230, 120}, Tone::Blue, name);
        auto& burst = kit::Emitter(button.node(), "Burst", {0, 0, Anchor::Top}, style);
        // Lets the burst go off without a click as well, so a saved picture can have particles in
        // it. The change is made to the emitter's own style, since the one in the table is const.
        burst.style.playWhenEnabled = true;
        button.onClick.Add(burst, &Particles::Play);
    }
}

// Gives back the root, which is what callers show and hide.
Node& BuildDialog(Node& canvas) {
    auto dialog = kit::Dialog(canvas, "Dialog", {820, 640}, "A dialog", {.close = "btnClose"});
    kit::Label(dialog.body, "Message", {0, 130}, Text::Body, "Nothing behind a dialog answers until it is closed.");
    auto& confirm = kit::Button(dialog.body, "btnOk", {0, -30}, Tone::Green, "lb_ok");
    auto& cancel = kit::Button(dialog.body, "btnCancel", {0, -170}, Tone::Red, "lb_cancel");
    // All three buttons do the same: they hide the dialog and leave it in the scene.
    for (Button* button : {&confirm, &cancel, dialog.close.get()}) {
        // Binds to the root node itself and not to the local `dialog`, which is gone when this
        // function returns.
        button->onClick.Add(dialog.root, [&root = dialog.root] { root.SetActive(false); });
    }
    return dialog.root;
}

}  // namespace

void BuildShowcase(Node& scene, int firstPage, bool dialogIsOpen) {
    Node& canvas = AddScreenCanvas(scene, "Canvas", kit::Order::Screen);
    auto screen = kit::Screen(canvas, "Showcase", "Widgets");
    kit::Counter(screen.header, "txtGold", {-170, 10, Anchor::Right}, "icons/gold", "1240");
    Node& dialog = BuildDialog(canvas);
    // Set either way, so the dialog's first state depends on the argument alone.
    dialog.SetActive(dialogIsOpen);

    auto& pager = kit::Pager(screen.body, "Pager");
    // The number of pages added here must match kShowcasePages, which limits the page that can be
    // asked for on the command line.
    BuildControls(kit::Page(pager, "Controls"), dialog);
    BuildLists(kit::Page(pager, "Lists"));
    BuildOrnaments(kit::Page(pager, "Ornaments"));
    kit::PageDots(screen.body, {0, 45, Anchor::Bottom}, pager);
    // Needs the pages to be in place. The pager is not yet hooked by LogAnswers, so this jump is
    // not logged as a turned page.
    pager.JumpToPage(firstPage);
    // Back turns to the page before the current one and does not leave the scene.
    screen.back->onClick.Add(pager, [&pager] { pager.SetPage(pager.page() - 1); });
    LogAnswers(canvas);
}

}  // namespace game
