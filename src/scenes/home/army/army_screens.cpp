/*
 * Builds the army part of the home scene: the hero upgrade screen, the line-up screen and the team
 * board, with their cards and slots. BuildArmy runs the builders in order, and the line-up screen
 * comes before the board because the board keeps a reference to it. The screens hold a card
 * template and a grid rather than finished cards, whereas the slots for the team are built here
 * and added to each slotList in display order.
 */
#include "army/heroes/ui_hero_item.h"
#include "army/heroes/ui_hero_manager.h"
#include "army/line_up/ui_hero_board.h"
#include "army/line_up/ui_hero_selected.h"
#include "army/line_up/ui_hero_selected_item.h"
#include "army/line_up/ui_hero_slot.h"
#include "army/popups/unlock_skill_hero_popup.h"
#include "data/modules/data_solider.h"
#include "scenes/common/notify.h"
#include "scenes/home/army/army_builders.h"
#include "scenes/home/army/soldier_widgets.h"
#include "scenes/home/home_layout.h"
#include "scenes/kit/kit.h"
#include "ui/framework/notify.h"

namespace game {

namespace {

constexpr Vec2 kHeroCard{192, 270}, kLineUpCard{230, 280}, kSlot{236, 380};
// These heights are used twice, for the roster and as the bottom inset of the part above it, so
// the two always meet without overlapping.
constexpr float kRosterHeight = 650, kLineUpRosterHeight = 980;

// Sets the fields that both screens share. Screen must therefore have screenType, canvasGroup and
// btnClose, and the caller adds any click handler itself.
template <class Screen>
Screen& AddScreen(kit::ScreenParts& parts, ScreenType type) {
    auto& screen = parts.root.Add<Screen>();
    screen.screenType = type;
    screen.canvasGroup = parts.group;
    screen.btnClose = parts.back;
    return screen;
}

/// Greys a button without greying its labels, so that a price can still turn red.
GreyOut& GreyBehindLabels(const Button& button) {
    // The button's picture moves to a child plate that carries the GreyOut, so the labels are the
    // plate's siblings and not its children.
    Image& background = kit::BackgroundOf(button);
    Node& plate = kit::Picture(*button.face, "plate", kit::Fill(), background.picture()->name).node();
    // Index 0 puts the plate behind the labels, which were there before it.
    plate.SetSiblingIndex(0);
    // The name was read above, so the original can now be emptied; otherwise the same picture
    // would be drawn behind the plate and stay coloured.
    background.SetPicture({});
    return plate.Add<GreyOut>();
}

void BuildHeroCard(Node& root) {
    auto& item = root.Add<UIHeroItem>();
    const CardParts parts = BuildSoldierCard(item, kHeroCard, CardFoot::ExpBar);
    // The level plate doubles as objSelect here, unlike on the line-up card, which gets a tap area
    // for it.
    item.objSelect = parts.levelPlate;
    item.objCover = parts.cover.node();
    item.greyEffects = {parts.grey};
    item.notify = BuildNotify(parts.face, "notify", {-22, -22, Anchor::TopRight});
}

void BuildLineUpCard(Node& root) {
    auto& item = root.Add<UIheroSelectedItem>();
    const CardParts parts = BuildSoldierCard(item, kLineUpCard, CardFoot::Level);
    // The shared card comes with a cover, which this card does not hand to its item, so it is
    // switched off for good.
    parts.cover.node().SetActive(false);
    kit::Label(item.objLock, "locked", {0, -118, 200, 42}, kit::Text::Caption, "lb_army_locked");
    item.effUnclockCards = {parts.grey};

    // The tap area comes last on the face, so it lies over the card's other parts. The chosen mark
    // is its child, so switching objSelect shows or hides the mark and the tap to unselect
    // together.
    auto& unselect = kit::TapArea(parts.face, "objSelect");
    unselect.onClick.Add(item, &UIheroSelectedItem::OnClick_Unselected);
    BuildChosenMark(unselect.node());
    item.objSelect = unselect.node();
}

// The plus lies under the hero group, so an empty slot shows it and a filled one draws the hero
// over it. The number only serves the node's name.
UIHeroSlot& BuildLineUpSlot(Node& row, int number) {
    auto& button = kit::CardButton(row, fmt::format("slot{}", number), {Vec2{0}, kSlot}, "ui/slot-empty");
    auto& slot = button.node().Add<UIHeroSlot>();
    slot.btnHero = button;
    kit::Picture(*button.face, "plus", {0, 0, 90, 90}, "icons/plus", kWhite.WithAlpha(0.55f));

    Node& hero = kit::Group(*button.face, "recttHeroSlot");
    slot.recttHeroSlot = hero;
    slot.objHero = hero.Add<CanvasGroup>();
    // A slot starts out empty, with the whole hero group hidden.
    slot.objHero->SetShown(false);
    slot.imgBox = kit::Picture(hero, "imgBox", kit::Fill());
    slot.animAvt = kit::Figure(hero, "animAvt", {-4, 100, Anchor::Bottom}, 1.22f);

    Node& info = kit::Group(hero, "objInfo");
    // The level and cost have a canvas group of their own inside the hero's, so they can be faded
    // while the figure stays.
    slot.objInfo = info.Add<CanvasGroup>();
    Node& plate = kit::Panel(info, "levelPlate", {0, 56, 150, 52, Anchor::Bottom}, kit::Surface::Pill);
    slot.tmpLevel = kit::Label(plate, "tmpLevel", kit::Fill(), kit::Text::Caption);
    slot.tmpCost = BuildCostTag(info);
    return slot;
}

UIHeroBoardItem& BuildBoardSlot(Node& ground, Vec2 feet) {
    // The place has no size, so the children's offsets are measured from the soldier's feet.
    Node& place = kit::Group(ground, "slot", {feet, Vec2{0}});
    auto& item = place.Add<UIHeroBoardItem>();
    kit::Picture(place, "pedestal", {0, -30, 390, 150}, "home/pedestal");

    Node& soldier = kit::Group(place, "soldier");
    item.canvasGroup = soldier.Add<CanvasGroup>();
    item.animAvt = kit::Figure(soldier, "animAvt", {0, 0}, 1.7f);
    item.imgBox = kit::Picture(soldier, "imgBox", {0, -92, 290, 96});
    item.tmpName = kit::Label(item.imgBox->node(), "tmpName", kit::Fill(20, 14, 20, 24), kit::Text::Outlined);

    // The soldier starts hidden and 140 above the pedestal. The two effects give only the end
    // values, alpha 1 and height 0, so this start is what makes him fade in and drop.
    item.canvasGroup->SetShown(false);
    item.animAvt->node().position.y = 140;
    item.effAppears = {Fade(item.canvasGroup, 1, 0.2f).Replayable(),
                       MoveYTo(item.animAvt->node(), 0, 0.4f).Ease(Ease::OutBounce).Replayable()};
    return item;
}

}  // namespace

void BuildArmy(HomeLayout& home) {
    BuildHeroScreen(home);
    BuildTeamBoard(home.teamPage, BuildLineUpScreen(home));
    BuildLevelUps(home.manager);
    home.AddPopup<UnlockSkillHeroPopup>(BuildUnlockSkillHeroPopup);
}

void BuildHeroScreen(HomeLayout& home) {
    // The top inset leaves the strip of the top bar free.
    auto parts =
        kit::Screen(home.screens, "UIHeroManager", "lb_heroes", {.back = "btnClose", .topInset = kTopBarHeight});
    auto& screen = AddScreen<UIHeroManager>(parts, ScreenType::ui_heroes);
    parts.root.Add<ShownLater>();
    screen.btnClose->onClick.Add(screen, &UIHeroManager::OnClick_Close);
    screen.tmpNumber = kit::Counter(parts.header, "tmpNumber", {-150, 10, 220, 64, Anchor::Right}, "icons/heroes");

    // This call must come first, because the lines below use btnMax, btnUpGrade and anim, which it
    // sets on the screen.
    BuildSoldierDetails(kit::Group(parts.body, "upper", kit::Fill(0, 0, 0, kRosterHeight)), screen);
    screen.btnMax->onClick.Add(screen, &UIHeroManager::OnBtnMaxClick);
    screen.greyButtonUpgrade = GreyBehindLabels(screen.btnUpGrade);
    Node& figure = screen.anim->node();
    // The exchange shrinks the figure to 0.7 and returns the old scale as the target. With a scale
    // of 1, each change of hero grows the figure from 0.7 back to 1.
    const Vec2 fullSize = std::exchange(figure.scale, figure.scale * 0.7f);
    screen.tweenHeroChanges = {ScaleTo(figure, fullSize, 0.3f).Ease(Ease::OutBack).Replayable()};

    Node& roster = BuildRoster(parts.body, kRosterHeight);
    // The grid and the layer of marks share this box, so a position in one is the same in the
    // other. Five cards with their gaps take 5 * 192 + 4 * 16 = 1024 of the 1040 units, and two
    // rows take 562 of the 570.
    const kit::Box cards{0, -14, 1040, 570};
    screen.heroItemPf = {"UIHeroItem", BuildHeroCard};
    screen.cardGrid = kit::Grid(roster, "cards", cards, 5, kHeroCard, {16, 22});
    // The marks are built after the grid so that the frame is drawn over the cards. It is 28
    // larger than a card, which leaves a rim of 14 on each side.
    screen.transHighlight =
        BuildSelectionFrame(kit::Group(roster, "marks", cards), "transHighlight", {Vec2{0}, kHeroCard + Vec2{28}});
    home.AddScreen(screen);
}

UIHeroSelected& BuildLineUpScreen(HomeLayout& home) {
    auto parts =
        kit::Screen(home.screens, "UIHeroSelected", "lb_tab_team", {.back = "btnClose", .topInset = kTopBarHeight});
    auto& screen = AddScreen<UIHeroSelected>(parts, ScreenType::ui_heroes_selected);

    Node& upper = kit::Group(parts.body, "upper", kit::Fill(0, 0, 0, kLineUpRosterHeight));
    Node& slots = kit::Row(upper, "slots", {0, 46}, 22);
    // The names count from 1, while slotList counts from 0, so slot1 is slotList[0].
    for (int i = 1; i <= DataSolider::kTeamSize; ++i) screen.slotList.emplace_back(BuildLineUpSlot(slots, i));
    kit::Label(upper, "hint", {0, -216, 1000, 100}, kit::Text::Outlined, "lb_army_line_up_hint").fontSize = 36;

    screen.heroItemPf = {"UIheroSelectedItem", BuildLineUpCard};
    // Four cards take 4 * 230 + 3 * 24 = 992 of the 1040 units, and three rows take 884 of the
    // 900.
    screen.cardGrid =
        kit::Grid(BuildRoster(parts.body, kLineUpRosterHeight), "cards", {0, -14, 1040, 900}, 4, kLineUpCard, {24, 22});
    home.AddScreen(screen);
    return screen;
}

void BuildTeamBoard(Node& page, UIHeroSelected& lineUpScreen) {
    Node& root = kit::Group(page, "UIHeroBoard");
    auto& board = root.Add<UIHeroBoard>();
    board.lineUpScreen = lineUpScreen;
    kit::Picture(root, "camp", {}, "home/camp");
    kit::Ribbon(root, "title", {0, -100, Anchor::Top}, "lb_army_your_team");

    // The order sets the index in slotList: upper left, upper right, lower left, lower right. The
    // lower pair is built last, so it is drawn in front of the upper one.
    for (const Vec2 feet : {Vec2{-230, 70}, Vec2{230, 70}, Vec2{-230, -370}, Vec2{230, -370}})
        board.slotList.emplace_back(BuildBoardSlot(root, feet));

    Node& buttons = kit::Row(root, "buttons", {0, 130, Anchor::Bottom}, 24);
    const kit::Box side{0, 0, 270, 136};
    board.editBoardButton = kit::Button(buttons, "editBoardButton", side, kit::Tone::Blue, "lb_army_edit");
    board.editBoardButton->onClick.Add(board, &UIHeroBoard::OnClick_EditHero);
    kit::Button(buttons, "btnBoardFight", {0, 0, 400, 160}, kit::Tone::Yellow, "lb_fight")
        .onClick.Add(board, &UIHeroBoard::OnClick_Fight);
    kit::Button(buttons, "btnHeroBoard", side, kit::Tone::Blue, "lb_heroes")
        .onClick.Add(board, &UIHeroBoard::OnClick_HeroBoard);
}

}  // namespace game
