/*
 * Builds the bar of page tabs at the foot of the home scene and ties it to the pager. BuildTabBar
 * makes the bar and its controller, then has BuildTab turn the kTabs entries into buttons one by
 * one. An entry's position serves as its tab number, its place in listElement and, through the
 * order in which the scene adds its pages, its page.
 */
#include <array>

#include "scenes/home/frame/frame_builders.h"
#include "scenes/home/home_layout.h"
#include "scenes/kit/kit.h"
#include "ui/home/tabs.h"

namespace game {

namespace {

struct TabDesign {
    const char *name, *icon, *text;
};

// Keep this order in step with the pages that BuildHomeScene adds. That function also finds the
// loot tab in listElement by its PageType, so a reordering here alone would pair tabs with the
// wrong pages.
constexpr std::array<TabDesign, 5> kTabs{{{"tabBase", "icons/tab-base", "lb_tab_base"},
                                          {"tabTeam", "icons/tab-team", "lb_tab_team"},
                                          {"tabHome", "icons/tab-home", "lb_tab_home"},
                                          {"tabLoot", "icons/tab-loot", "lb_tab_loot"},
                                          {"tabShop", "icons/tab-shop", "lb_shop"}}};

Node& AddArrow(Node& face, const char* name, float x, std::string_view icon) {
    return kit::Picture(face, name, {x, 14, 40, 40}, icon).node();
}

TabViewHome& BuildTab(Node& row, int index) {
    const TabDesign& design = kTabs.at(index);
    auto& button = kit::CardButton(row, design.name, {0, 0, 197, 230});
    auto& tab = button.node().Add<TabViewHome>();
    tab.choiseTab_Btn = button;
    tab.indexTab = index;

    Node& face = *button.face;
    kit::Picture(face, "plate", kit::Fill(5, 42, 5, 0), "ui/tab");
    tab.selectImg = kit::Picture(face, "selectImg", kit::Fill(2, 0, 2, 0), "ui/tab-active", kWhite.WithAlpha(0));
    tab.iconTab = kit::Picture(face, "iconTab", {0, 0, 150, 150}, design.icon).node();
    tab.nameTab = kit::Label(face, "nameTab", {0, -66, 260, 54}, kit::Text::Number, design.text).node();
    // The end tabs get one arrow: index 0 has no left one, and index 4 has no right one because 4
    // + 1 is not below 5.
    if (index > 0) tab.arrowLeft = AddArrow(face, "arrowLeft", -114, "icons/arrow-left");
    if (index + 1 < std::ssize(kTabs)) tab.arrowRight = AddArrow(face, "arrowRight", 114, "icons/arrow-right");
    return tab;
}

}  // namespace

TabViewController& BuildTabBar(Node& canvas, PagingView& pager) {
    // The strip is 214 high but the pager stops 210 above the bottom, so the bar overlaps the
    // pages by 4.
    Image& bar = kit::Picture(canvas, "TabBar", kit::BottomStrip(kTabBarHeight + 4), "ui/tab-bar");
    bar.blocksTouches = true;
    auto& tabs = bar.node().Add<TabViewController>();
    tabs.scrollViewController = pager;

    // The tabs are open at the bottom, and run out past the edge of the screen.
    Node& row = kit::Row(bar.node(), "Tabs", kit::BottomStrip(240, -16), -2, Anchor::Bottom);
    for (int index = 0; index < std::ssize(kTabs); ++index) tabs.listElement.emplace_back(BuildTab(row, index));
    return tabs;
}

}  // namespace game
