/*
 * Assembles the home scene in an order set by what the parts need from each other. The popup
 * manager comes first because the home page takes it, then the pages, the tabs that drive them,
 * and the top bar with its menu. The places left for features are gathered in a HomeLayout, which
 * BuildFeatures passes to the army, base, loot and shop builders in turn. Those register their own
 * popups through it.
 */
#include "scenes/home/home_scene.h"

#include "app/pooling/pool_controller.h"
#include "scenes/common/ui_manager.h"
#include "scenes/home/army/army_builders.h"
#include "scenes/home/base/base_builders.h"
#include "scenes/home/frame/frame_builders.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/loot/loot_builders.h"
#include "scenes/home/shop/shop_builders.h"
#include "scenes/kit/kit.h"
#include "ui/home/main_home_scene.h"
#include "ui/home/tabs.h"
#include "ui/home/ui_maps.h"
#include "ui/popups/ui_quit_popup.h"
#include "ui/rewards/currency_effect.h"
#include "ui/settings/setting_box.h"

namespace game {

namespace {

void BuildFeatures(HomeLayout& home) {
    BuildArmy(home);
    BuildBase(home);
    BuildLoot(home);
    BuildShop(home);
}

void BuildMenu(Node& corner, MainHomeScene& scene) {
    scene.btMenu = kit::IconButton(corner, "btMenu", {0, 0, 112, 112}, kit::Tone::Blue, "icons/menu");
    // It hangs from the bar, and is large enough to cover the video reward's button on the home page.
    scene.btSettings = kit::CardButton(corner, "btSettings", {-50, -192, 244, 252}, "ui/panel-wood");
    kit::Picture(*scene.btSettings->face, "icon", {0, 34, 112, 112}, "icons/settings");
    kit::Label(*scene.btSettings->face, "label", {0, -62, 216, 52}, kit::Text::Number, "lb_settings").fontSize = 40;
    // The settings button starts hidden, with its icon and label as children of its face, so
    // activating this one node brings up the whole card.
    scene.btSettings->node().SetActive(false);
}

Node& AddPage(PagingView& pager, std::string name) {
    return kit::Page(pager, std::move(name)).Add<Clip>().node();
}

Node& AddSpot(Node& page, std::string name, Vec2 corner) {
    // Offsets run from the given corner, so x must change sign to stay on the page: 104 from the
    // left corner, -104 from the right. A corner other than TopLeft is treated as a right one.
    const float inwards = corner == Anchor::TopLeft ? 1 : -1;
    return kit::Group(page, std::move(name), {Vec2{inwards * 104, -124}, kHomeSpotSize, corner});
}

}  // namespace

void BuildHomeScene(Node& root) {
    auto& scene = root.Add<MainHomeScene>();
    root.AddChild("PoolController").Add<PoolController>();

    UIManager& manager = BuildPopupLayer(root);
    manager.AddPopup<SettingBox>(BuildSettingBox);
    manager.AddPopup<UIQuitPopup>(BuildQuitPopup);

    Node& canvas = AddScreenCanvas(root, "Home", kit::Order::Hud);
    auto& pager = kit::Pager(canvas, "Pages", kit::Fill(0, kTopBarHeight, 0, kTabBarHeight));
    // The order of these five calls is the order of the pages, and must match kTabs.
    Node& basePage = AddPage(pager, "BasePage");
    Node& teamPage = AddPage(pager, "TeamPage");
    Node& homePage = AddPage(pager, "HomePage");
    Node& transportPage = AddPage(pager, "TransportPage");
    Node& shopPage = AddPage(pager, "ShopPage");
    UIMaps& maps = BuildHomePage(homePage, manager, scene);
    TabViewController& tabs = BuildTabBar(canvas, pager);

    const TopBar topBar = BuildTopBar(root);
    BuildMenu(topBar.corner, scene);
    // The tab bar has to be complete by now. The tab's face becomes the target for loot flights,
    // and its node goes into the layout below.
    Button& lootTab = tabs.listElement.at(static_cast<int>(PageType::Loot))->choiseTab_Btn;
    BuildRewardFlights(root, topBar).lootTarget = lootTab.face;
    BuildHomeTutorial(root);

    // The layout is a local made of references. Builders may use it during BuildFeatures but must
    // not keep it, for instance by capturing it in a popup's build function. The lookup of
    // btnFight is dereferenced at once, so BuildHomePage must have made a node of that name.
    HomeLayout home{manager,
                    basePage,
                    teamPage,
                    homePage,
                    transportPage,
                    shopPage,
                    kit::Group(homePage, "LootBoxes", {Vec2{0, 176}, kLootBoxesSize, Anchor::Bottom}),
                    AddSpot(homePage, "DailyLoginSpot", Anchor::TopLeft),
                    AddSpot(homePage, "VideoRewardSpot", Anchor::TopRight),
                    *homePage.Find("btnFight"),
                    lootTab.node(),
                    AddScreenCanvas(root, "Screens", kit::Order::Screen),
                    AddScreenCanvas(root, "Overlay", kit::Order::TopBar + 50),
                    maps.dailyLoginCue};
    BuildFeatures(home);

    // The manager sets the screens up when it wakes, so it wakes after them.
    manager.node().BringToFront();
}

}  // namespace game
