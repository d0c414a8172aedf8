/*
 * Builds the daily shop block: a grid of offer cards, three plain ones followed by the
 * level-locked ones, and a refresh button below. Each card carries three full-size looks, the
 * offer, the empty card and the locked card, and DailyShopItem gets a reference to each so that it
 * can switch between them. The panel pictures for the rarities are copied from the table into the
 * control before any card is made.
 */
#include "home/daily_shop/daily_shop_control.h"
#include "data/tables/soldier_tables.h"
#include "home/daily_shop/daily_shop_item.h"
#include "scenes/home/shop/shop_builders.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

using kit::Text;

constexpr Vec2 kCardSize{320, 500};
constexpr int kPlainCards = 3;

void BuildOffer(Node& card, DailyShopItem& item) {
    item.blockBG = kit::Picture(card, "offerGO", kit::Fill(), "ui/card-common");
    Node& offer = item.blockBG->node();
    // The background picture's node is also the parent of the whole offer, so switching offerGO
    // covers the picture and all that lies on it.
    item.offerGO = offer;
    item.effGo = kit::Rays(offer, {0, 70, 290, 290}, kWhite);
    item.imgSoliderAva = kit::Picture(offer, "imgSoliderAva", {0, 70, 200, 200});
    item.txtTittle = kit::Label(offer, "txtTittle", {0, 200, 276, 52}, Text::Outlined);
    // Must be set before the next line, which uses it as the counter's first icon.
    item.imgDefaultIcon = "icons/soldier-exp";
    item.txtMaxBP = kit::Counter(offer, "txtMaxBP", {6, -40, 190, 56}, item.imgDefaultIcon);

    auto& bar = kit::Bar(offer, "Experience", {0, -99, 264, 38}, kit::Palette::Green);
    item.imgExpSlider = bar;
    item.txtCurentBP = kit::BarLabel(bar, "txtCurentBP");
    item.btnBuyClick = kit::Button(offer, "btnBuyClick", {0, -172, 276, 100}, kit::Tone::Yellow, "", "icons/gold");
    item.txtPrice = kit::LabelOf(*item.btnBuyClick);

    // The shade and the stamp share this group, so one switch marks the card as sold out.
    item.soldOut = kit::Group(offer, "soldOut");
    kit::Picture(*item.soldOut, "Shade", kit::Fill(6, 6, 6, 12), "ui/rounded", kit::Palette::Ink.WithAlpha(0.45f));
    auto& stamp = kit::Ribbon(*item.soldOut, "Stamp", {0, 60, 336, 130}, "lb_shop_sold_out", "ui/ribbon-red");
    // The ribbon call returns its text, so the tilt goes on the parent to turn the band together
    // with the words.
    stamp.node().parent()->rotation = 8;
}

Node& BuildBlank(Node& card, std::string name, const char* background, const char* icon, const char* text) {
    Node& look = kit::Picture(card, std::move(name), kit::Fill(), background).node();
    kit::Picture(look, "Icon", {0, 90, 140, 140}, icon);
    kit::Label(look, "Text", {0, -70, 268, 140}, Text::Caption, text);
    return look;
}

DailyShopItem& BuildCard(Node& grid) {
    // The number is the count of children already in the grid, so names run on from the plain
    // cards to the special ones.
    Node& card = kit::Group(grid, fmt::format("Offer{}", grid.children().size()), {Vec2{0}, kCardSize});
    auto& item = card.Add<DailyShopItem>();
    BuildOffer(card, item);
    item.emptyGO = BuildBlank(card, "emptyGO", "ui/slot-empty", "icons/heroes", "lb_shop_no_offer");
    item.lockGO = BuildBlank(card, "lockGO", "ui/card-locked", "icons/lock", "lb_shop_card_locked");
    // Comes last because the item's references to all three looks must be in place first.
    item.SetEmpty();
    return item;
}

}  // namespace

void BuildDailyShop(Node& section) {
    Node& block = kit::Group(section, "DailyShop", {Vec2{0}, kDailyShopSize});
    auto& shop = block.Add<DailyShopControl>();
    for (const auto& look : Table<RarityConfig>().dataList) {
        const auto rarity = static_cast<std::size_t>(look.rarity);
        // The list is indexed by rarity, and the table's rows may come in any order. A row with
        // rarity 3 met first grows the list to 4 entries, and the max keeps a later, lower rarity
        // from shrinking it.
        shop.sprites.resize(std::max(shop.sprites.size(), rarity + 1));
        shop.sprites[rarity] = look.spritePanel;
    }

    // Two rows of 500 and a gap of 20 take 1020 of the block's 1170, which leaves 150 at the
    // bottom for the refresh button.
    Node& grid = kit::Grid(block, "Offers", kit::TopStrip(2 * kCardSize.y + 20), 3, kCardSize);
    for (int i = 0; i < kPlainCards; ++i) shop.dailyShopItems.emplace_back(BuildCard(grid));
    for (const int level : DailyShopControl::kSpecialCardLevels) {
        auto& card = BuildCard(grid);
        // The level is shown on the locked look only, so it vanishes with the lock.
        kit::Badge(*card.lockGO, "Level", {0, -168, 92, 92}, std::to_string(level));
        shop.dailyShopSpecialItems.emplace_back(card);
    }
    shop.btnRefresh = kit::Button(block, "btnRefresh", {0, 64, 520, 124, Anchor::Bottom}, kit::Tone::Green,
                                  "lb_shop_refresh", "icons/video");
}

}  // namespace game
