/*
 * Builds the two places where a pack is offered: the shop's block of tiles and the popup with a
 * pack's details. A tile is told its LootType and takes its background and chest pictures from the
 * RewardDatabase table, so that table must be available when the shop is built. Prices, amounts
 * and chances are left blank here, and their labels are handed to LootItem or LootInfoBox to fill
 * in.
 */
#include "data/rewards/reward_tables.h"
#include "home/loot/loot_info_box.h"
#include "home/loot/loot_item.h"
#include "scenes/common/notify.h"
#include "scenes/common/ui_manager.h"
#include "scenes/home/loot/loot_builders.h"
#include "scenes/kit/kit.h"
#include "ui/framework/notify.h"

namespace game {

namespace {

using Constant::LootType;
using kit::Text;

// Tiles and popup share this list, whose entries are told apart by position. A change of order
// affects both.
LootOffer::Icons CurrencyIcons() {
    return {"icons/video", "icons/gold", "icons/gem"};
}

void BuildTile(Node& block, LootType type, Vec2 centre, float width, kit::Tone tone) {
    const auto& looks = Table<RewardDatabase>();
    auto& button =
        kit::CardButton(block, "Loot" + std::string(NameOf(type)), {centre, {width, 428}}, looks.GetBgSpriteLoot(type));
    auto& tile = button.node().Add<LootItem>();
    tile.lootType = type;
    tile.btClick = button;
    tile.sprCurrency = CurrencyIcons();

    Node& face = *button.face;
    // This relies on the order of LootType: Royal and whatever follows it get the rays and
    // sparkles. The rays are added before the chest and the sparkles after it, to lie behind and
    // in front.
    const bool grand = type >= LootType::Royal;
    if (grand) kit::Rays(face, {0, 24, 380, 380}, kWhite);
    kit::Picture(face, "Chest", {0, 24, 253, 230}, looks.GetSpriteLoot(type));
    if (grand) kit::Sparkles(face, {0, 24, 380, 230});
    // The title keeps 24 clear on either side, so it is 272 wide on a 320 tile and 442 on a 490
    // one.
    tile.txtTittle = kit::Label(face, "txtTittle", {0, 166, width - 48, 52}, Text::Outlined);

    Node& tag = kit::Picture(face, "Price", {0, -140, 276, 96}, kit::PictureOf(tone)).node();
    tile.imgIconCost = kit::Picture(tag, "imgIconCost", {-88, 7, 58, 58});
    tile.txtPrice = kit::Label(tag, "txtPrice", {30, 7, 170, 56}, Text::Number);
    tile.notify = BuildNotify(tag, "notify", {-10, -4, Anchor::TopRight});
}

// Just the amount's label is returned and given the name; the panel, icon and caption stay fixed
// after this. At x -208 and 208, with a width of 392, two panels leave 24 between them.
Label& Holding(Node& parent, std::string name, float x, const char* caption, const char* icon) {
    Node& well = kit::Panel(parent, "Holding", {x, 50, 392, 150}, kit::Surface::Inset);
    kit::Picture(well, "Icon", {-134, 0, 92, 92}, icon);
    kit::Label(well, "Caption", {48, 32, 256, 44}, Text::Small, caption, Anchor::Left);
    return kit::Label(well, std::move(name), {48, -22, 256, 60}, Text::Heading, {}, Anchor::Left);
}

Label& Chance(Node& parent, std::string name, int column, const char* caption, const char* card) {
    // Column 2 is the middle one. Columns 0 to 4 land at x -328, -164, 0, 164 and 328, with 164 -
    // 156 = 8 between cards.
    Node& frame = kit::Picture(parent, "Chance", {(column - 2) * 164, -206, 156, 170}, card).node();
    kit::Label(frame, "Caption", {0, 38, 136, 44}, Text::Caption, caption);
    return kit::Label(frame, std::move(name), {0, -20, 126, 56}, Text::Number);
}

}  // namespace

void BuildLootShop(Node& section) {
    Node& block = kit::Group(section, "LootShop", {Vec2{0}, kLootShopSize});
    // The tiles fill kLootShopSize exactly across. Three of 320 with gaps of 20 make 1000, as do
    // two of 490 with one gap. The rows are centred 448 apart for a height of 428, which leaves 20
    // between them too.
    BuildTile(block, LootType::Common, {-340, 224}, 320, kit::Tone::Green);
    BuildTile(block, LootType::Rare, {0, 224}, 320, kit::Tone::Yellow);
    BuildTile(block, LootType::Epic, {340, 224}, 320, kit::Tone::Blue);
    BuildTile(block, LootType::Royal, {-255, -224}, 490, kit::Tone::Blue);
    BuildTile(block, LootType::Myth, {255, -224}, 490, kit::Tone::Blue);
}

void BuildLootInfoBox(Node& root) {
    auto dialog = kit::MakeDialog(root, {920, 1100}, " ", {.close = "btnClose"});
    auto& popup = root.Add<LootInfoBox>();
    WirePopup(popup, dialog);
    popup.txtTittle = dialog.title;
    popup.sprCurrency = CurrencyIcons();

    Node& body = dialog.body;
    kit::Rays(body, {0, 300, 420, 420});
    popup.imgIcon = kit::Picture(body, "imgIcon", {0, 304, 352, 320});
    kit::Sparkles(body, {0, 310, 440, 280});
    popup.txtGold = Holding(body, "txtGold", -208, "lb_gold", "icons/gold");
    popup.txtBp = Holding(body, "txtBp", 208, "lb_loot_soldier_exp", "icons/soldier-exp");

    kit::Label(body, "txtChances", {0, -76, 780, 56}, Text::Body, "lb_loot_chances");
    popup.txtPercentAll = Chance(body, "txtPercentAll", 0, "lb_loot_chance_none", "ui/card-locked");
    popup.txtPercentCommon = Chance(body, "txtPercentCommon", 1, "lb_loot_chance_common", "ui/card-common");
    popup.txtPercentRare = Chance(body, "txtPercentRare", 2, "lb_loot_chance_rare", "ui/card-rare");
    // From here the field names and the cards part ways: txtPercentEpic belongs to the elite card,
    // and txtPercentRoyal to the legend one.
    popup.txtPercentEpic = Chance(body, "txtPercentEpic", 3, "lb_loot_chance_elite", "ui/card-elite");
    popup.txtPercentRoyal = Chance(body, "txtPercentRoyal", 4, "lb_loot_chance_legend", "ui/card-legend");

    // The blank caption and the gem are starting values. The popup gets the icon and the label
    // separately, so currency and cost can change without a new button.
    auto& buy = kit::Button(body, "btClick", {0, -398, 440, 134}, kit::Tone::Green, " ", "icons/gem");
    popup.btClick = buy;
    popup.imgIconCost = kit::IconOf(buy);
    popup.txtCost = kit::LabelOf(buy);
}

}  // namespace game
