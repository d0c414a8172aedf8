/*
 * Builds the soldier screen and the team popup, together with the card templates their lists use.
 * Both lists come from BuildHeroRows, which differs only in card size and row component, and which
 * stores the list and the sort button in the HeroRows part of the screen or popup. The soldier
 * screen sets its details above the list, while the popup sets a bench of team slots above it and
 * a fight button below.
 */
#include "army/select/hero_item.h"
#include "army/select/popup_select_hero.h"
#include "army/select/screen_solider.h"
#include "army/select/slot.h"
#include "data/modules/data_solider.h"
#include "scenes/common/notify.h"
#include "scenes/home/army/soldier_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/select/select_parts.h"
#include "ui/framework/notify.h"

namespace game {

namespace {

constexpr Vec2 kUpgradeCard{236, 216}, kTeamCard{206, 250};
constexpr float kCardGap = 14;
constexpr int kRows = 3;
// Three rows of upgrade cards, 216 plus a gap of 14 each, take 690 of this.
constexpr float kShelfHeight = 724;

/// The list of all kinds. Its last row is half empty, and the sort button stands there.
template <class Group>
Node& BuildHeroRows(Node& parent, Vec2 centre, Vec2 card, HeroRows& rows) {
    // One step is a card and its gap: an upgrade card of 236 x 216 gives 250 x 230. The list's
    // size, its row height and the corner's place are all multiples of it, so they stay aligned
    // for either card.
    const Vec2 step = card + Vec2{kCardGap};
    const Vec2 size = step * Vec2{HeroGroup::kCardsInRow, kRows};
    const auto buildRow = [](Node& root) {
        root.Add<Group>();
        auto& layout = root.Add<RowLayout>(Axis::Horizontal, kCardGap);
        // Left alignment makes a row that is not full start at the left, which keeps the corner at
        // the right free.
        layout.align = Anchor::Left;
        // Half a gap here evens out the margins. Four upgrade cards and three gaps take 986 of a
        // width of 1000, and the remaining 14 splits into 7 on each side.
        layout.padding.left = kCardGap / 2;
    };
    rows.scrollRect = kit::RecyclingList(parent, "scrollRect", {centre, size}, {"HeroGroup", buildRow}, step.y);
    // Every row is in view, so there is nothing to scroll to or to cut off.
    rows.scrollRect->interactable = false;
    rows.scrollRect->node().Require<Clip>().Remove();

    // Two steps wide and one high, moved one step right and one down from the centre: the right
    // half of the bottom row when a row holds four cards.
    Node& corner = kit::Group(parent, "corner", {centre + step * Vec2{1, -1}, step * Vec2{2, 1}});
    rows.btnSort = kit::Button(corner, "btnSort", {0, 0, 330, 110}, kit::Tone::Blue, "lb_select_sort", "icons/sort");
    return corner;
}

// The slot carries two looks in the same place: objGround with its plus for an empty slot, and
// objHero with the avatar for a filled one. Each is a parent of its own parts, so switching one
// node is enough. Level and cost hang under objInfo and switch separately.
Slot& BuildSlot(Node& row, int number) {
    auto& button = kit::CardButton(row, fmt::format("slot{}", number), {Vec2{0}, kTeamCard});
    Node& face = *button.face;
    auto& slot = button.node().Add<Slot>();
    slot.btnHero = button;

    slot.objGround = kit::Picture(face, "objGround", kit::Fill(), "ui/slot-empty").node();
    kit::Picture(slot.objGround, "plus", {0, 0, 84, 84}, "icons/plus", kWhite.WithAlpha(0.55f));
    slot.imgBox = kit::Picture(face, "objHero", kit::Fill());
    slot.objHero = slot.imgBox->node();
    slot.imgAvt = kit::Picture(slot.objHero, "imgAvt", {0, 20, 180, 180});

    slot.objInfo = kit::Group(face, "objInfo");
    Node& plate = kit::Panel(slot.objInfo, "levelPlate", {0, 46, 150, 50, Anchor::Bottom}, kit::Surface::Pill);
    slot.tmpLevel = kit::Label(plate, "tmpLevel", kit::Fill(), kit::Text::Caption);
    slot.tmpCost = BuildCostTag(slot.objInfo);
    return slot;
}

}  // namespace

void BuildTeamCard(Node& root) {
    auto& item = root.Add<HeroItem>();
    const CardParts parts = BuildSoldierCard(item, kTeamCard, CardFoot::ExpBar);
    item.objCover = parts.cover.node();
    // Only an unlocked card shows `objSelect`, so under the cover it marks a chosen card and not a locked one.
    item.objSelect = kit::Group(item.objCover, "objSelect");
    BuildChosenMark(item.objSelect);
}

void BuildUpgradeCard(Node& root) {
    auto& item = root.Add<HeroItem_2>();
    // The glow is added before the card's parts so that it lies behind them. At 1.6 times the card
    // it reaches beyond the list's edge, which shows because BuildHeroRows removes the clip.
    item.objBgSelect = kit::Glow(root, {Vec2{0}, kUpgradeCard * 1.6f}).node();
    const CardParts parts = BuildSoldierCard(item, kUpgradeCard, CardFoot::ExpBar);
    item.imgCover = parts.cover;
    // The negative margin puts the frame 14 outside the face, as wide as the gap between cards.
    item.objSelect = BuildSelectionFrame(parts.face, "objSelect", kit::Fill(-14));
}

ScreenSolider& BuildSoldierScreen(Node& page) {
    auto& screen = page.Add<ScreenSolider>();
    // The same height is the lower margin here and the roster's height below, so the details end
    // where the roster begins.
    BuildSoldierDetails(kit::Group(page, "upper", kit::Fill(0, 0, 0, kShelfHeight)), screen);
    screen.notifyButtonUpgrade = BuildNotify(screen.btnUpGrade->node(), "notifyButtonUpgrade");

    Node& roster = BuildRoster(page, kShelfHeight);
    Node& corner = BuildHeroRows<HeroGroup_2>(roster, {0, -12}, kUpgradeCard, screen);
    // Moves the button that BuildHeroRows made, to clear room for the counter. The button now
    // spans -91 to 19 and the counter 34 to 94, within a corner 230 high.
    screen.btnSort->node().position.y = -36;
    screen.tmpNumber = kit::Counter(corner, "tmpNumber", {0, 64, 220, 60}, "icons/heroes");
    return screen;
}

PopupSelectHero& BuildTeamPopup(Node& parent) {
    // One below Popup gives 399: in front of the top bar at 300, but behind the popups that stack
    // from 400.
    const auto dialog = kit::Dialog(parent, "PopupSelectHero", {1020, 1500}, "lb_army_your_team",
                                    {.close = "btnClose", .order = kit::Order::Popup - 1});
    auto& popup = dialog.root.Add<PopupSelectHero>();
    popup.overrideSorting = true;
    popup.mainPanel = dialog.content;
    popup.btnClose = dialog.close;

    Node& bench = kit::Panel(dialog.body, "bench", kit::TopStrip(300, 10), kit::Surface::Dark);
    Node& slots = kit::Row(bench, "slots", kit::Fill(), kCardGap);
    for (int i = 1; i <= DataSolider::kTeamSize; ++i) popup.slotList.emplace_back(BuildSlot(slots, i));

    // The bench ends at 310 and the well starts at 328. Three rows of team cards at 264 each take
    // 792 of its 836.
    Node& well = kit::Panel(dialog.body, "well", kit::TopStrip(836, 328), kit::Surface::Inset);
    BuildHeroRows<HeroGroup>(well, {0, 0}, kTeamCard, popup);
    popup.btnFight =
        kit::Button(dialog.body, "btnFight", {0, 92, 480, 150, Anchor::Bottom}, kit::Tone::Yellow, "lb_fight");
    return popup;
}

}  // namespace game
