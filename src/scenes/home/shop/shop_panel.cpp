/*
 * Builds the shop screen: one scrolling list of sections, one for each tab, and a tab bar fixed
 * below it. AddSection makes a section and files it in the panel under its tab's number, and the
 * builders then fill the returned block with pack cells. The cells get their pack type and widgets
 * here. The tab buttons, the sections and the InAppTab values have to stay in the same order,
 * since they are matched by number.
 */
#include "services/shop/shop_panel.h"
#include "data/rewards/loot_pack.h"
#include "data/rewards/reward_tables.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/loot/loot_builders.h"
#include "scenes/home/shop/shop_builders.h"
#include "scenes/kit/kit.h"
#include "services/shop/pack_cells.h"
#include "services/store/pack_claims.h"
#include "sound/play_sound_on_click.h"
#include "ui/framework/notify.h"

namespace game {

namespace {

using Constant::IapType;
using kit::Text;
using kit::Tone;

constexpr float kWidth = 1000, kHeadingHeight = 150, kSectionFoot = 20, kTabsHeight = 190;
constexpr Vec2 kCellSize{320, 530};
// Two rows of cells and one gap give 2 * 530 + 20 = 1080. A change to the number of packs or
// columns has to be followed here, because the section does not measure its content.
constexpr float kGridHeight = 2 * kCellSize.y + 20, kMineHeight = 250, kStarterHeight = 470;
constexpr int kPacksInGrid = 6;

/// A heading over a block of the given height, which is returned.
Node& AddSection(ShopPanel& panel, Constant::InAppTab tab, const char* heading, float height) {
    // The node is named after the tab, and its height adds the heading and the foot to the block:
    // 1080 becomes 150 + 1080 + 20 = 1250.
    Node& section = kit::Group(*panel.scrollbar->content, std::string(NameOf(tab)),
                               {0, 0, kWidth, kHeadingHeight + height + kSectionFoot});
    // The tab's number is the index, so `sections` must already have an entry for each tab;
    // otherwise `at` throws.
    panel.sections.at(static_cast<int>(tab)) = section;
    kit::Ribbon(section, "Heading", {0, -76, 700, 130, Anchor::Top}, heading);
    return kit::Group(section, "Block", kit::Fill(0, kHeadingHeight, 0, kSectionFoot));
}

void AddBuyButton(PackCell& cell, Node& card, const kit::Box& box, bool forGems) {
    // The gem version has an icon before its price and the other has text alone. Both name their
    // text \"label\", so LabelOf finds it either way.
    cell.btBuy = forGems ? kit::Button(card, "btBuy", box, Tone::Blue, "", "icons/gem")
                         : kit::Button(card, "btBuy", box, Tone::Green);
    cell.txtPrice = kit::LabelOf(*cell.btBuy);
}

void AddBonusTag(PackCell& cell, Node& card, const kit::Box& box) {
    cell.imgBonus = kit::Picture(card, "imgBonus", box, "ui/rounded", kit::Palette::Red).node();
    // The text is a child of the tag, so hiding imgBonus hides both.
    cell.txtBonus = kit::Label(*cell.imgBonus, "txtBonus", kit::Fill(8, 0, 8, 0), Text::Caption);
    cell.txtBonus->wrap = false;
}

template <class Cell>
void BuildCell(Node& grid, const Pack* pack, const char* background) {
    // A pack that the table does not have gets no cell, and the grid simply has one card fewer.
    if (!pack) return;
    Node& card = kit::Picture(grid, std::string(NameOf(pack->type)), {Vec2{0}, kCellSize}, background).node();
    auto& cell = card.Add<Cell>();
    cell.typePack = pack->type;
    kit::Glow(card, {0, 56, 320, 320}, kWhite);
    kit::Picture(card, "Icon", {0, 80, 250, 214}, pack->icon);
    cell.txtTittle = kit::Label(card, "txtTittle", {0, 204, 280, 80}, Text::Caption);
    cell.txtAmount = kit::Label(card, "txtAmount", {0, -48, 270, 64}, Text::Number);
    cell.txtAmount->fontSize = 54;
    AddBonusTag(cell, card, {0, -106, 288, 48});
    // The cell's type decides the currency: gold packs are paid for in gems, and other cells get
    // the plain price button.
    AddBuyButton(cell, card, {0, -186, 276, 100}, std::is_same_v<Cell, GoldItem>);
}

Node& AddGrid(Node& block) {
    return kit::Grid(block, "Packs", kit::TopStrip(kGridHeight), 3, kCellSize);
}

// Counts on from the first value, so the six gem types and the six gold types must each be
// consecutive in IapType.
IapType Nth(IapType first, int index) {
    return static_cast<IapType>(static_cast<int>(first) + index);
}

void AddContent(Node& row, const std::string& icon, std::string_view text) {
    Node& well = kit::Panel(row, "Content", {0, 0, 164, 190}, kit::Surface::Glass);
    kit::Picture(well, "Icon", {0, 26, 112, 112}, icon);
    kit::Label(well, "Amount", {0, -58, 148, 50}, Text::Number, text).fontSize = 40;
}

void BuildStarterPack(ShopPanel& panel) {
    Node& block = AddSection(panel, Constant::InAppTab::PACK, "lb_shop_packs", kStarterHeight);
    Node& card = kit::Picture(block, "STARTER_PACK", kit::Fill(), "ui/card-legend").node();
    // The component lives on the panel and not on the card. It controls objPack, the section
    // around the card, and so stays outside what it may switch off.
    auto& cell = panel.node().Add<StarterPackItem>();
    cell.typePack = IapType::STARTER_PACK;
    // The block's parent is the whole section, so the heading goes away together with the card and
    // leaves no gap of its own.
    cell.objPack = block.parent();

    kit::Rays(card, {-270, 10, 430, 430}, kWhite);
    kit::Bob(kit::Picture(card, "Icon", {-270, 20, 400, 305}, "shop/starter-pack").node(), 8);
    kit::Sparkles(card, {-270, 20, 380, 300});
    AddBonusTag(cell, card, {-270, -168, 240, 52});
    cell.txtTittle = kit::Label(card, "txtTittle", {200, 166, 520, 80}, Text::Title);
    AddBuyButton(cell, card, {200, -146, 380, 116}, false);

    const auto& looks = Table<RewardDatabase>();
    Node& contents = kit::Row(card, "Contents", {200, 22, 530, 190}, 16);
    // If the table lacks the pack, the row shows just the loot box that is added below.
    if (const Pack* pack = Table<IAPDatabase>().GetItemPack(cell.typePack)) {
        for (const auto& item : pack->itemsResult)
            AddContent(contents, looks.GetSpriteItem(item.itemType), fmt::format("x{}", item.amount));
    }
    // The box is not part of itemsResult, so it gets its own entry after the listed items.
    AddContent(contents, looks.GetSpriteLoot(Packs::kStarterLoot), "x1");
}

void BuildGems(Node& block) {
    Node& grid = AddGrid(block);
    for (int i = 0; i < kPacksInGrid; ++i)
        BuildCell<InAppItem>(grid, Table<IAPDatabase>().GetItemPack(Nth(IapType::GEM_1, i)), "ui/card-rare");

    // The card is tied to the bottom of the block and the grid to its top. The block's height of
    // 1080 + 20 + 250 = 1350 leaves 20 between them.
    Node& card = kit::Picture(block, "GEM_OF_MINE_1", kit::BottomStrip(kMineHeight), "ui/card-elite").node();
    auto& cell = card.Add<GemOfMineItem>();
    kit::Glow(card, {-340, 4, 280, 240}, kWhite);
    kit::Picture(card, "Icon", {-340, 6, 234, 200}, "shop/gem-mine");
    cell.txtTittle = kit::Label(card, "txtTittle", {-10, 48, 380, 90}, Text::Outlined, {}, Anchor::Left);
    cell.txtAmount = kit::Stat(card, "txtAmount", {-10, -34, 380, 70}, "icons/gem", false);
    cell.txtAmount->fontSize = 54;
    AddBuyButton(cell, card, {330, 4, 276, 110}, false);
}

void BuildGold(Node& block) {
    Node& grid = AddGrid(block);
    for (int i = 0; i < kPacksInGrid; ++i)
        BuildCell<GoldItem>(grid, Table<GoldShopDatabase>().GetGoldPack(Nth(IapType::GOLD_1, i)), "ui/card-legend");
}

Toggle& BuildTab(Node& row, std::string name, const char* icon, const char* caption) {
    Node& tab = kit::Group(row, std::move(name), {0, 0, 204, kTabsHeight - 14});
    auto& toggle = tab.Add<Toggle>();
    // A tap clicks once, although it turns one tab on and another off.
    auto& click = tab.Add<PlaySoundOnClick>();
    // The sound is bound to the toggle as a button, so it follows taps and not changes of state.
    click.button = toggle;
    click.hasEffect = false;
    // The inactive picture starts 14 lower at the top, which makes the active tab stand taller.
    toggle.whenOff = kit::Picture(tab, "whenOff", kit::Fill(0, 14, 0, 0), "ui/tab").node();
    toggle.whenOn = kit::Picture(tab, "whenOn", kit::Fill(), "ui/tab-active").node();
    kit::Picture(tab, "Icon", {0, 16, 92, 92}, icon);
    kit::Label(tab, "Caption", {0, -54, 188, 44}, Text::Caption, caption).wrap = false;
    return toggle;
}

void BuildTabs(Node& body, ShopPanel& panel) {
    // The bar takes touches itself, so a tap between two tabs does not reach what lies behind it.
    kit::Picture(body, "TabBar", kit::BottomStrip(kTabsHeight), "ui/tab-bar").blocksTouches = true;
    Node& row = kit::Row(body, "ShopTabs", kit::BottomStrip(kTabsHeight), 8, Anchor::Bottom);
    // The order must be that of InAppTab, since the loot tab is looked up by its number below.
    // Elements in braces are evaluated from left to right, so the tabs also enter the row in this
    // order.
    panel.buttonsToggle = {BuildTab(row, "tabPack", "icons/gift", "lb_shop_tab_packs"),
                           BuildTab(row, "tabDaily", "icons/soldier-exp", "lb_shop_tab_daily"),
                           BuildTab(row, "tabLoot", "icons/loot", "lb_shop_tab_loot"),
                           BuildTab(row, "tabGem", "icons/gem", "lb_gem"),
                           BuildTab(row, "tabGold", "icons/gold", "lb_gold")};

    Node& lootTab = panel.buttonsToggle.at(static_cast<int>(Constant::InAppTab::LOOT))->node();
    auto& count = kit::Badge(lootTab, "txtNotify", {-34, -30, Anchor::TopRight}, {}, "ui/badge-red");
    // The badge call returns the number's label; its parent is the red badge. Notify sits there,
    // so it has the whole badge at hand and not just the digits.
    panel.notify = count.node().parent()->Add<Notify>();
    panel.notify->txtNotify = count;
}

}  // namespace

void BuildShopScreen(HomeLayout& home) {
    using enum Constant::InAppTab;
    auto screen = kit::Screen(home.screens, "ShopPanel", "lb_shop", {.topInset = kTopBarHeight});
    auto& panel = screen.root.Add<ShopPanel>();
    panel.screenType = ScreenType::ui_shop;
    panel.canvasGroup = screen.group;
    screen.back->onClick.Add(panel, &ShopPanel::OnClick_Close);
    home.AddScreen(panel);

    // Has to come before the first AddSection, which puts its node into this list's content. The
    // bottom margin keeps the list clear of the tab bar.
    panel.scrollbar = kit::ScrollList(screen.body, "scrollbar", kit::Fill(0, 0, 0, kTabsHeight), 0);
    // The calls run in the order in which the sections are to follow each other in the list.
    BuildStarterPack(panel);
    BuildDailyShop(AddSection(panel, DAILY, "lb_shop_daily", kDailyShopSize.y));
    BuildLootShop(AddSection(panel, LOOT, "lb_shop_tab_loot", kLootShopSize.y));
    BuildGems(AddSection(panel, GEM, "lb_gem", kGridHeight + 20 + kMineHeight));
    BuildGold(AddSection(panel, GOLD, "lb_gold", kGridHeight));
    BuildTabs(screen.body, panel);
}

}  // namespace game
