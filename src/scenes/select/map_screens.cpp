/*
 * Builds the node trees of the map page and the commander page, and the templates for one map and
 * one enemy. Each page or template builder adds its component and stores in it the widgets that
 * must change later; widgets that stay fixed get their picture or key here and are not stored. The
 * map page is stacked from the name ribbon over the pager to the briefing and the enter button.
 * The commander page takes its name, description, figure and skill from the data tables while it
 * is built, so those must be loaded first.
 */
#include "army/soldier_look.h"
#include "data/modules/data_exarch.h"
#include "data/tables/soldier_tables.h"
#include "scenes/common/top_bar.h"
#include "scenes/home/army/soldier_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/select/select_parts.h"
#include "ui/map_select/map_item.h"
#include "ui/map_select/screen_commander.h"
#include "ui/map_select/screen_select_map.h"

namespace game {

namespace {

/// The briefing and the enter button below the pager.
constexpr float kMapFootHeight = 650;

/// Scenery behind a page. It runs on under both bars.
void BuildScenery(Node& page, std::string_view picture) {
    // The negative margins push the picture past the page's top and bottom edges. Cover keeps its
    // proportions and crops what does not fit.
    kit::Picture(page, "Scenery", kit::Fill(0, -kTopBarHeight, 0, -kTopBarHeight), picture).fit = Image::Fit::Cover;
}

// With y at the middle of each box, the sheet spans 216 to 636 above the page's bottom. That keeps
// it over the enter button, whose top is at 198, and inside the 650 that the pager leaves free.
// The labels stored in the screen start empty and without a key, because a key would refill them
// over whatever code writes.
void BuildBriefing(Node& page, ScreenSelectMap& screen) {
    Node& sheet = kit::Panel(page, "briefing", {0, 426, 1020, 420, Anchor::Bottom});
    screen.tmpDescription = kit::Label(sheet, "tmpDescription", kit::TopStrip(104, 28, 44), kit::Text::Body);
    kit::Label(sheet, "enemiesTitle", {244, 34, 400, 56, Anchor::Left}, kit::Text::Heading, "lb_select_enemies",
               Anchor::Left);
    Node& verdict = kit::Panel(sheet, "verdict", {-264, 34, 450, 62, Anchor::Right}, kit::Surface::Dark);
    screen.tmpDifficult = kit::Label(verdict, "tmpDifficult", kit::Fill(16, 4, 16, 4), kit::Text::Outlined);
    screen.tmpDifficult->fontSize = 36;
    Node& well = kit::Panel(sheet, "enemies", kit::BottomStrip(166, 36, 30), kit::Surface::Inset);
    screen.enemyItemTF = kit::Row(well, "enemyItemTF", kit::Fill(), 8);
}

}  // namespace

// Both pictures fill the same bobbing island, so they move as one and the grey one covers the
// coloured one exactly. The progress strip hangs on the root instead and stays still.
void BuildMapItem(Node& root) {
    auto& item = root.Add<MapItem>();
    Node& island = kit::Bob(kit::Group(root, "island", {0, 40, 760, 620}), 8, 3.2f);
    item.imgMap = kit::Picture(island, "imgMap", kit::Fill());
    item.imgMapGray = kit::Picture(island, "imgMapGray", kit::Fill(), {}, Color::Hex(0xB8B8C8));
    item.imgMapGray->grey = 1;
    // The lock and its hint are children of the grey picture, so switching that node off hides all
    // three together.
    Node& lock = kit::Picture(item.imgMapGray->node(), "lock", {0, 30, 190, 190}, "icons/lock").node();
    kit::Label(lock, "hint", {0, -56, 480, 110, Anchor::Bottom}, kit::Text::Outlined, "lb_select_locked");

    Node& strip = kit::Panel(root, "progress", {0, -312, 960, 104}, kit::Surface::Glass);
    kit::Label(strip, "stageTitle", {96, 0, 140, 56, Anchor::Left}, kit::Text::Outlined, "lb_level", Anchor::Right);
    item.tmpStage = kit::Badge(strip, "tmpStage", {218, 0, 80, 80, Anchor::Left});
    auto& bar = kit::Bar(strip, "imgStageBar", {0, 0, 400, 52}, kit::Palette::Gold);
    item.imgStageBar = bar.fill;
    item.txtProcess = kit::BarLabel(bar, "txtProcess");
    item.tmpWave = kit::Label(strip, "tmpWave", {-142, 0, 240, 56, Anchor::Right}, kit::Text::Number);
    item.tmpWave->fontSize = 40;
}

// The box image sits on the root itself, so the enemy picture, a child, is drawn over it. At 126 x
// 142 the item fits the briefing's well, which is 166 high.
void BuildEnemyItem(Node& root) {
    auto& item = kit::Place(root, {0, 0, 126, 142}).Add<EnemyItem>();
    item.imgBox = root.Add<Image>();
    item.imgEnemy = kit::Picture(root, "imgEnemy", {0, 4, 116, 116});
}

// This leaves btnHome unset: the button lives in the top bar, and BuildSelectScene fills the field
// once that bar exists.
ScreenSelectMap& BuildMapScreen(Node& page) {
    auto& screen = page.Add<ScreenSelectMap>();
    BuildScenery(page, "home/meadow");

    // The 150 kept free at the top is for the name ribbon.
    Node& upper = kit::Group(page, "upper", kit::Fill(0, 150, 0, kMapFootHeight));
    screen.pagingView = kit::Pager(upper, "pagingView");
    // Map items go into the pager's content node, so the pager has to be built first.
    screen.mapItemTF = screen.pagingView->content;
    screen.btPre = kit::RoundButton(upper, "btPre", {84, 30, Anchor::Left}, kit::Tone::Blue, "icons/arrow-left");
    screen.btNext = kit::RoundButton(upper, "btNext", {-84, 30, Anchor::Right}, kit::Tone::Blue, "icons/arrow-right");
    screen.tmpName = kit::Ribbon(page, "tmpName", {0, -90, 860, 130, Anchor::Top});

    BuildBriefing(page, screen);
    screen.btnEnter =
        kit::Button(page, "btnEnter", {0, 120, 500, 156, Anchor::Bottom}, kit::Tone::Yellow, "lb_select_enter");
    screen.greyEnter = kit::GreyOf(screen.btnEnter);
    return screen;
}

ScreenCommander& BuildCommanderScreen(Node& page) {
    auto& screen = page.Add<ScreenCommander>();
    const auto& exarch = Data<DataExarch>().GetDataConfig(CharacterType::Leroy);
    const auto& looks = VisualOf(exarch.index);
    BuildScenery(page, "home/camp");
    // Localize ties the name whatever its spelling. The description below goes through Label,
    // which treats it as a key only if it begins with "lb_".
    kit::Localize(kit::Ribbon(page, "name", {0, -90, Anchor::Top}, {}, "ui/ribbon-gold"), exarch.name);

    Node& stage = kit::Group(page, "stage", kit::Fill(0, 150, 0, 640));
    kit::Rays(stage, {0, 30, 820, 820});
    ShowFigure(BuildStandingFigure(stage, "figure", {0, -230}, 2.7f), looks.skeletonData, "1");

    Node& sheet = kit::Panel(page, "sheet", {0, 340, 1020, 580, Anchor::Bottom});
    kit::Label(sheet, "description", kit::TopStrip(160, 34, 50), kit::Text::Body, exarch.description);
    Node& stats = kit::Column(sheet, "stats", {290, 200, Anchor::BottomLeft}, 16);
    // Three rows of 92 with two gaps of 16 make 308, the height of the skill panel beside them.
    // Change one and the other no longer lines up.
    const kit::Box row{0, 0, 500, 92};
    screen.txtAtk = BuildStatRow(stats, "txtAtk", row, "icons/attack", "lb_stat_attack");
    screen.txtHp = BuildStatRow(stats, "txtHp", row, "icons/health", "lb_stat_health");
    screen.txtCountdown = BuildStatRow(stats, "txtCountdown", row, "icons/cooldown", "lb_stat_cooldown");

    Node& skill = kit::Panel(sheet, "skill", {-250, 200, 420, 308, Anchor::BottomRight}, kit::Surface::Inset);
    // The panel shows the first skill only, so the look needs at least one icon and one name.
    kit::Picture(skill, "icon", {0, 44, 170, 170}, looks.skillIconList.at(0));
    kit::Label(skill, "name", {0, -92, 380, 90}, kit::Text::Heading, looks.skillNameList.at(0)).fontSize = 42;
    return screen;
}

}  // namespace game
