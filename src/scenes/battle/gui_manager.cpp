/*
 * Builds what lies over the battlefield as a set of screen canvases, each with its own order: the
 * HUD, the training badge, the banners and the popups, with the tutorial on top of them. The small
 * builders create widgets and store them in ScreenInGame, GUIManager or GameManager, through which
 * the rest of the game reaches them. The order of BuildBattleInterface matters, because the
 * tutorial reads widgets out of the finished HUD and the exarch popup. AddBattleInterfaceTemplates
 * registers the pieces that are made on demand, such as cards and floating numbers.
 */
#include "scenes/battle/gui_manager.h"

#include "app/pooling/object_manager.h"
#include "battle/board/buy_solider_item.h"
#include "battle/board/input_manager.h"
#include "battle/game_manager.h"
#include "battle/tutorial/tutorial_manager.h"
#include "battle/units/solider.h"
#include "data/modules/data_solider.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"
#include "scenes/battle/battle_popups.h"
#include "scenes/battle/tutorial_manager.h"
#include "scenes/kit/kit.h"
#include "ui/hud/active_skill_item.h"
#include "ui/hud/buy_card_look.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/noti.h"
#include "ui/hud/number_text.h"
#include "ui/hud/popup_exarch.h"
#include "ui/hud/popup_info.h"
#include "ui/hud/popup_pause.h"
#include "ui/hud/popup_result.h"
#include "ui/hud/screen_in_game.h"

namespace game {

namespace {

using kit::Text;
using kit::Tone;

// Food numbers pass over the HUD, yet stay under a held unit, which the battle scene puts at Hud +
// 50.
constexpr int kDamageOrder = 40, kFoodNumberOrder = kit::Order::Hud + 10, kBannerOrder = kit::Order::Screen;

/// The wall's walkway lies this far below the middle of the screen, whatever its shape.
constexpr float kWalkway = -566;
constexpr float kTrayHeight = 300;
// Used for the card, for the empty slot behind it and for the width of the row, so that cards
// cover their slots exactly.
constexpr Vec2 kCardSize{196, 250};
constexpr float kCardGap = 10;

// The picture, the cost and the level hang on the button's face and not on the root, so they
// follow the face when it moves. BuyCardLook comes last because it takes the frame and the grey
// layer out of the finished button.
void BuildBuyCard(Node& root) {
    root.size = kCardSize;
    auto& card = root.Add<BuySoliderItem>();
    card.btnBuy = kit::MakeCardButton(root, "ui/card-plain");
    Node& face = card.btnBuy->face;
    card.imgAvt = kit::Picture(face, "imgAvt", {0, 22, 174, 200});
    card.tmpCost = kit::Counter(face, "tmpCost", {4, 50, 152, 52, Anchor::Bottom}, "icons/food");
    card.tmpCost->fontSize = 38;
    card.txtMergeLevel = kit::Badge(face, "txtMergeLevel", {-24, -24, 58, 58, Anchor::TopRight});

    auto& look = root.Add<BuyCardLook>();
    look.card = card;
    look.frame = kit::BackgroundOf(card.btnBuy);
    look.greyOut = kit::GreyOf(card.btnBuy);
}

void BuildSkillButton(Node& root) {
    root.size = Vec2{128};
    auto& item = root.Add<ActiveSkillItem>();
    // The rays are 230 wide behind a button of 128, so they show for 51 on each side. They are
    // created before the button to lie behind it, and the cool-down label after it to lie in
    // front.
    item.objReady = kit::Rays(root, {0, 0, 230, 230});
    item.btnActiveSkill = kit::RoundButton(root, "btnActiveSkill", {Vec2{0}, root.size}, Tone::Yellow, "icons/food");
    item.imgIcon = kit::IconOf(item.btnActiveSkill);
    item.imgIcon->node().size = Vec2{82};
    item.effButton = kit::GreyOf(item.btnActiveSkill);
    item.tmpCoolDown = kit::Label(root, "tmpCoolDown", {0, 4, 110, 70}, Text::Number);
    item.tmpCoolDown->fontSize = 54;
}

// One recipe serves both the damage and the food numbers, which differ in name and order. The
// order is captured by value, because the function is kept in the template and runs after this
// call has returned.
Template NumberTemplate(std::string name, int order) {
    return {std::move(name), [order](Node& root) {
                Node& canvas = AddWorldCanvas(root, "canvas");
                auto& label = kit::Label(canvas, "tmpValue", {0, 0, 500, 130}, Text::Number);
                label.sortingOrder = order;
                root.Add<NumberText>().tmpValue = label;
            }};
}

// Hides the node through its canvas group and leaves it active. The caller still has to set
// tmpNoti.
Noti& MakeNoti(Node& node) {
    auto& noti = node.Add<Noti>();
    noti.canvasGroup = node.Add<CanvasGroup>();
    noti.canvasGroup->SetShown(false);
    return noti;
}

// Serves both as the "Noti" template and as a direct call for the standing notice. Noti is added
// to the root that is passed in, and BuildBattleInterface relies on finding it there.
void BuildNotice(Node& root) {
    Node& panel = kit::Panel(root, "panel", {0, 0, 860, 120}, kit::Surface::Glass);
    kit::Picture(panel, "icon", {70, 0, 72, 72, Anchor::Left}, "icons/warning");
    // The text starts at 120 to clear the icon, which is centred at 70 and 72 wide and so ends at
    // 106.
    MakeNoti(root).tmpNoti = kit::Label(panel, "tmpNoti", kit::Fill(120, 8, 50, 8), Text::Outlined);
}

Noti& BuildWaveBanner(Node& canvas) {
    // The outer group holds the place on the screen, so the banner's own position stays at zero
    // and can be changed relative to that spot.
    Node& banner = kit::Group(kit::Group(canvas, "WaveSpot", {0, 200}), "waveNoti", {0, 0});
    auto& noti = MakeNoti(banner);
    noti.tmpNoti = kit::Ribbon(banner, "tmpNoti", {0, 0, 560, 130}, {}, "ui/ribbon-red");
    banner.scale = Vec2{1.25f};
    return noti;
}

void BuildTopRow(Node& canvas, ScreenInGame& hud) {
    hud.btnPause = kit::IconButton(canvas, "btnPause", {88, -88, Anchor::TopLeft}, Tone::Blue, "icons/pause");

    Node& wave = kit::Panel(canvas, "Wave", {0, -82, 380, 88, Anchor::Top}, kit::Surface::Pill);
    hud.tmpWave = kit::Label(wave, "tmpWave", kit::Fill(28, 0, 28, 0), Text::Number);

    hud.btnSpeedUp = kit::Button(canvas, "btnSpeedUp", {-128, -88, 200, 120, Anchor::TopRight}, Tone::Yellow);
    hud.tmpTime = kit::LabelOf(hud.btnSpeedUp);
    hud.tmpTime->wrap = false;
    Node& row = kit::Row(hud.btnSpeedUp->face, "row", {0, 7}, -14);
    hud.iconSpeeds = {kit::Picture(row, "iconSpeed1", {0, 0, 46, 46}, "icons/play").node(),
                      kit::Picture(row, "iconSpeed2", {0, 0, 46, 46}, "icons/play").node()};
    // The button's own label moves into the row after both icons, which makes it the last item. It
    // is placed only after the move, since its box is relative to the new parent. With the gap of
    // -14 the row takes 46 - 14 + 46 - 14 + 104 = 168 of the button's 200.
    hud.tmpTime->node().SetParent(row);
    kit::Place(hud.tmpTime->node(), {0, 0, 104, 64});
}

void BuildWalkway(Node& canvas, ScreenInGame& hud) {
    hud.tmpStamina = kit::Counter(canvas, "tmpStamina", {-300, kWalkway - 20, 250, 76}, "icons/food");
    // An empty group that marks a spot 70 above the food counter.
    hud.staminaTf = kit::Group(canvas, "staminaTf", {-280, kWalkway + 50});
    hud.tmpHpExarch = kit::Counter(canvas, "tmpHpExarch", {6, kWalkway - 62, 180, 56}, "icons/health");

    // It rests against the right edge, and slides out past it by its own width.
    constexpr Vec2 kStartSize{420, 136};
    // Starts out of sight. With the pivot on its right edge, set below, x = 420 puts the left edge
    // at 420 - 420 = 0, exactly on the edge of the screen; x = 0 brings the whole button into
    // view.
    hud.btnStart = kit::Button(canvas, "btnStart", {Vec2{kStartSize.x, kWalkway}, kStartSize, Anchor::Right},
                               Tone::Yellow, "lb_next_wave", "icons/swords");
    hud.btnStart->node().pivot = Anchor::Right;
    hud.btnStart->face->Stretch(0, 0, 16, 0);
}

// Needs the tray as its parent and returns the area, which the tutorial points at. Two boxes with
// different tags cover it: the outer one is 206 by 154, 15 larger than the picture on each side,
// and the inner one is 88 by 62, half the picture's size, so the two can be told apart by how far
// a soldier has been brought in.
Node& BuildSellArea(Node& tray, ScreenInGame& hud) {
    constexpr Vec2 kSize{176, 124};
    Node& area = kit::Picture(tray, "SellArea", {Vec2{424, -70}, kSize}, "ui/button-red").node();
    kit::Picture(area, "icon", {0, 28, 58, 58}, "icons/sell");
    kit::Label(area, "label", {0, -18, 150, 42}, Text::Caption, "lb_sell").wrap = false;
    hud.btnSell = kit::TapArea(area, "btnSell");
    area.tag = Sell::kTag;
    area.Add<Sell>();
    area.Add<BoxCollider>(kSize + Vec2{30}).senses = 0;

    Node& region = area.AddChild("SellRegion");
    region.tag = Solider::kSellRegionTag;
    region.Add<BoxCollider>(kSize * 0.5f);

    // Above the area, where neither the finger nor the soldier hides it.
    Node& bubble = kit::Picture(tray, "objSell", {404, 112, 240, 110}, "ui/speech").node();
    // A canvas of its own lifts the bubble out of the tray's order; as a plain child it would be
    // drawn with the HUD.
    bubble.Add<Canvas>(kBannerOrder);
    kit::Picture(bubble, "tail", {20, -14, Anchor::Bottom}, "ui/speech-tail");
    hud.tmpPrize = kit::Stat(bubble, "tmpPrize", {10, 4, 180, 66}, "icons/food");
    hud.tmpPrize->fontSize = 50;
    hud.objSell = bubble;
    bubble.SetActive(false);
    return area;
}

Node& BuildTray(Node& canvas, ScreenInGame& hud) {
    Node& tray = kit::Group(canvas, "Tray", kit::BottomStrip(kTrayHeight));
    // The negative margins carry the plank 40 past both sides and 60 past the bottom, so no edge
    // of it shows. It takes the touches that land on it, which keeps them from what lies behind
    // the tray.
    kit::Panel(tray, "plank", kit::Fill(-40, 0, -40, -60), kit::Surface::Wood).Require<Image>().blocksTouches = true;

    constexpr int kSlots = DataSolider::kTeamSize;
    // Cards plus the gaps between them: three slots would need 3 * 196 + 2 * 10 = 608.
    const kit::Box row{-104, -8, kSlots * kCardSize.x + (kSlots - 1) * kCardGap, kCardSize.y};
    Node& slots = kit::Row(tray, "Slots", row, kCardGap);
    for (int slot = 0; slot < kSlots; ++slot) kit::Panel(slots, "slot", {Vec2{0}, kCardSize}, kit::Surface::Dark);
    // Has the same box and gap as the slots but fills from the left, so the first card lies on the
    // first slot even when there are fewer cards than slots.
    hud.buyButtonTf = kit::Row(tray, "buyButtonTf", row, kCardGap, Anchor::Left);
    // Shares its column with the sell area: the button spans -4 to 124 in height and the area -132
    // to -8, which leaves a gap of 4.
    hud.skillButtonTf = kit::Row(tray, "skillButtonTf", {424, 60, 176, 128}, 0);
    return tray;
}

}  // namespace

void AddBattleInterfaceTemplates(ObjectManager& objects) {
    objects.buySoliderItem = {"BuySoliderItem", BuildBuyCard};
    objects.activeSkillItem = {"ActiveSkillItem", BuildSkillButton};
    objects.damageNumber = NumberTemplate("DamageNumber", kDamageOrder);
    objects.staminaNumber = NumberTemplate("StaminaNumber", kFoodNumberOrder);
    objects.noti = {"Noti", BuildNotice};
}

void BuildBattleInterface(Node& root, GameManager& gameManager) {
    Node& interface = root.AddChild("Interface");
    auto& gui = interface.Add<GUIManager>();

    Node& canvas = AddScreenCanvas(interface, "ScreenInGame", kit::Order::Hud);
    auto& hud = canvas.Add<ScreenInGame>();
    gui.screenInGame = hud;
    BuildTopRow(canvas, hud);
    // Over the shade that the lessons lay on the rest of the screen, which would leave it hard to read.
    Node& badge = AddScreenCanvas(interface, "TrainingBadge", kit::Order::TutorialTarget);
    Node& ribbon = kit::Picture(badge, "tutorialScrObj", {170, -84, 310, 92, Anchor::TopLeft}, "ui/ribbon-gold").node();
    kit::Label(ribbon, "label", kit::Fill(44, 12, 44, 26), Text::Caption, "lb_training").fontSize = 36;
    hud.tutorialScrObj = ribbon;
    // The tray is built first because the sell area becomes its child, and lies over the plank.
    Node& sellArea = BuildSellArea(BuildTray(canvas, hud), hud);
    BuildWalkway(canvas, hud);

    Node& banners = AddScreenCanvas(interface, "Banners", kBannerOrder);
    gui.waveNoti = BuildWaveBanner(banners);
    Node& notice = banners.AddChild("currentNoti");
    BuildNotice(notice);
    gameManager.currentNoti = notice.Require<Noti>();

    // Goes under the interface node itself and not under a screen canvas, because this card has a
    // place in the world.
    gui.popupInfo = BuildUnitCard(interface);
    Node& popups = AddScreenCanvas(interface, "Popups", kit::Order::Popup);
    gui.popupExarch = BuildExarchPopup(popups);
    gameManager.popupWin = BuildResultPopup(popups);
    hud.uiPauseGame = BuildPausePopup(popups);

    // Stays last: it dereferences the pause and start buttons and the exarch popup's close button,
    // which the steps above have set.
    gameManager.tutorialManager = BuildBattleTutorial(interface, gui, sellArea);
}

}  // namespace game
