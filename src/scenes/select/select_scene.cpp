/*
 * Assembles the map-selection scene from its three screens, the tab bar, the team popup, the top
 * bar and the reward layers. The screens come first because each tab keeps a reference to its
 * screen, and the tab bar's higher sorting order keeps it in front of them. The top bar follows,
 * and the home button and the reward flights are attached to it. AddArmyTemplates stands apart: it
 * is called when the start scene fills the object manager.
 */
#include "scenes/select/select_scene.h"

#include "app/pooling/object_manager.h"
#include "app/pooling/pool_controller.h"
#include "army/select/popup_select_hero.h"
#include "army/select/screen_solider.h"
#include "home/loot/open_loot_box.h"
#include "scenes/common/notify.h"
#include "scenes/common/top_bar.h"
#include "scenes/common/ui_manager.h"
#include "scenes/home/army/army_builders.h"
#include "scenes/home/army/character_range.h"
#include "scenes/home/army/soldier_widgets.h"
#include "scenes/home/loot/loot_builders.h"
#include "scenes/kit/kit.h"
#include "scenes/select/select_parts.h"
#include "ui/framework/notify.h"
#include "ui/map_select/screen_commander.h"
#include "ui/map_select/screen_select_map.h"
#include "ui/map_select/select_scene_tabs.h"

namespace game {

namespace {

constexpr float kTabsHeight = 190;
constexpr Vec2 kTabSize{340, 172};

// Makes a page between the two bars, lets the builder fill it, and gives it a canvas of its own at
// Hud. That is below the tab bar's Screen order, so scenery that runs on under the bar stays
// behind it.
template <class Screen>
Screen& AddScreen(Node& screens, std::string name, Screen& (*build)(Node&)) {
    Node& page = kit::Group(screens, std::move(name), kit::Fill(0, kTopBarHeight, 0, kTabsHeight));
    Screen& screen = build(page);
    screen.canvas = page.Add<Canvas>(kit::Order::Hud);
    return screen;
}

Node& AddTab(SelectSceneTabs& tabs, Node& row, std::string name, ScreenBase& screen, std::string_view icon,
             std::string_view key) {
    auto& button = kit::CardButton(row, std::move(name), {Vec2{0}, kTabSize}, "ui/tab");
    Node& face = *button.face;
    Node& whenOpen = kit::Picture(face, "whenOpen", kit::Fill(0, -22, 0, 0), "ui/tab-active").node();
    Node& picture = kit::Picture(face, "icon", {0, 24, 104, 104}, icon).node();
    kit::Label(face, "label", kit::BottomStrip(50, 8, 16), kit::Text::Outlined, key).fontSize = 38;

    // The index is taken now, before the push below, so it equals this tab's place in the list: 0
    // for the first, 1 for the second. Reading the size on a click would give the final count
    // instead.
    button.onClick.Add(tabs, [&tabs, index = static_cast<int>(tabs.tabs.size())] { tabs.Open(index); });
    tabs.tabs.push_back({screen, whenOpen, picture});
    // The face is returned so that the caller can hang a notification mark on the tab.
    return face;
}

void BuildRewardPopups(Node& root) {
    UIManager& manager = BuildPopupLayer(root);
    BuildLevelUps(manager);
    manager.AddPopup<OpenLootBox>(BuildOpenLootBox);
}

}  // namespace

void BuildSelectScene(Node& root) {
    root.AddChild("PoolController").Add<PoolController>();
    Node& canvas = AddScreenCanvas(root, "Select", 0);
    kit::Backdrop(canvas);

    Node& screens = kit::Group(canvas, "ScreenManager");
    screens.Add<ScreenManager>();
    auto& commander = AddScreen(screens, "ScreenCommander", BuildCommanderScreen);
    auto& maps = AddScreen(screens, "ScreenSelectMap", BuildMapScreen);
    auto& soldiers = AddScreen(screens, "ScreenSolider", BuildSoldierScreen);

    Node& popups = kit::Group(canvas, "PopupManager");
    popups.Add<PopupManager>().arrPopups = {BuildTeamPopup(popups)};

    Node& bar = kit::Picture(canvas, "tabs", kit::BottomStrip(kTabsHeight), "ui/tab-bar").node();
    bar.Add<Canvas>(kit::Order::Screen);
    auto& tabs = bar.Add<SelectSceneTabs>();
    // Tabs count from 0 in the order of the AddTab calls below, so 1 is the map tab. Reordering
    // those calls means changing this number.
    tabs.firstTab = 1;
    Node& row = kit::Row(bar, "row", kit::BottomStrip(kTabSize.y), 12);
    AddTab(tabs, row, "tabCommander", commander, "icons/crown", "lb_select_commander");
    AddTab(tabs, row, "tabMaps", maps, "icons/map", "lb_maps");
    Node& soldiersTab = AddTab(tabs, row, "tabSoldiers", soldiers, "icons/heroes", "lb_heroes");
    soldiers.notify = BuildNotify(soldiersTab, "notify", {-70, -30, Anchor::TopRight});

    const TopBar topBar = BuildTopBar(root);
    // The button belongs to the map screen but sits in the top bar's corner, so it can be made
    // only after both exist.
    maps.btnHome = kit::IconButton(topBar.corner, "btnHome", {0, 0, 112, 112}, kit::Tone::Blue, "icons/home");
    // The shop is at home.
    topBar.bar.Find("btGoToShop")->SetActive(false);
    BuildRewardFlights(root, topBar);
    BuildRewardPopups(root);
}

// Each entry pairs a name with the function that fills a root node for that template.
void AddArmyTemplates(ObjectManager& objects) {
    objects.imgRange = {"imgRange", BuildRangeMark};
    objects.mapItem = {"MapItem", BuildMapItem};
    objects.enemyItem = {"EnemyItem", BuildEnemyItem};
    objects.heroItem = {"HeroItem", BuildTeamCard};
    objects.heroItem2 = {"HeroItem_2", BuildUpgradeCard};
}

}  // namespace game
