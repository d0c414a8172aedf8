/*
 * Builds the tutorial's manager and widgets and gives the manager the HUD controls that its
 * lessons use. The widgets are spread over three canvases, for the shade, the texts and the hands,
 * so that highlighted controls can be drawn between them. BuildBattleTutorial first copies
 * references out of an interface that already exists, then creates its own widgets, all of them
 * hidden.
 */
#include "scenes/battle/tutorial_manager.h"

#include "battle/tutorial/hand_guild.h"
#include "battle/tutorial/noti_tutorial.h"
#include "battle/tutorial/popup_long_guild.h"
#include "battle/tutorial/popup_tutorial.h"
#include "battle/tutorial/shade.h"
#include "battle/tutorial/tutorial_manager.h"
#include "engine/world/collider.h"
#include "scenes/kit/kit.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/popup_exarch.h"
#include "ui/hud/screen_in_game.h"

namespace game {

namespace {

using kit::Text;

/// Over the control that the tutorial highlights.
constexpr int kHandOrder = TutorialManager::kHighlightOrder + 1;
/// A thin strip, in the world, along the middle of the topmost drawn row.
constexpr Vec2 kTriggerCentre{0, 1.8f}, kTriggerSize{4.5f, 0.1f};

/// A hand whose fingertip is at the parent's origin.
Node& AddHandPicture(Node& parent, std::string_view picture) {
    // The offset shrinks with the picture, which keeps the fingertip on the origin at any scale.
    // At 0.85 the picture is 170 wide and its centre lies at (40.8, -59.5).
    constexpr float kScale = 0.85f;
    return kit::Picture(parent, "picture", {Vec2{48, -70} * kScale, Vec2{200 * kScale}}, picture).node();
}

HandGuild& BuildHand(Node& canvas) {
    Node& node = canvas.AddChild("Hand");
    auto& hand = node.Add<HandGuild>();
    hand.moveX = 12;
    hand.moveTime = 0.45f;
    // The picture has a node of its own beside the ring, so the hand can move while the ring stays
    // on the spot.
    hand.imgTf = node.AddChild("imgTf");
    kit::Pulse(kit::Picture(node, "ring", {0, 0, 84, 84}, "effects/ring", kit::Palette::Gold).node(), 0.2f, 0.9f);
    // The ring was added after imgTf and would otherwise cover the hand.
    hand.imgTf->BringToFront();
    AddHandPicture(hand.imgTf, "icons/hand");
    node.SetActive(false);
    return hand;
}

// Has no HandGuild of its own: it is a plain node for the tutorial to place and switch.
Node& BuildDragHand(Node& canvas) {
    Node& node = canvas.AddChild("objHand2");
    AddHandPicture(node, "icons/hand-press");
    node.SetActive(false);
    return node;
}

NotiTutorial& BuildNotice(Node& canvas) {
    Node& panel = kit::Panel(canvas, "NotiTutorial", {0, -270, 940, 130, Anchor::Top});
    auto& notice = panel.Add<NotiTutorial>();
    notice.tmpNoti = kit::Label(kit::Panel(panel, "well", kit::Fill(14, 14, 14, 20), kit::Surface::Dark), "tmpNoti",
                                kit::Fill(24, 4, 24, 4), Text::Outlined);
    panel.SetActive(false);
    return notice;
}

// Unlike the other tutorial widgets, the box is hidden by its canvas group and its node stays
// active. The parts are added from back to front: the shade, the spotlight, the bubble and, last,
// the area that takes the taps.
PopupLongGuild& BuildTextBox(Node& canvas) {
    Node& root = kit::Group(canvas, "PopupLongGuild");
    auto& box = root.Add<PopupLongGuild>();
    box.canvasGroup = root.Add<CanvasGroup>();
    box.canvasGroup->SetShown(false);
    box.imgBackground = kit::Group(root, "imgBackground").Add<Shade>();
    box.imgBackground->color = kit::Palette::Dim;
    box.objSpotlight = kit::Picture(root, "objSpotlight", {0, 0, 250, 250}, "ui/selection").node();

    Node& bubble = kit::Picture(root, "transContent", {0, 0, 1000, 270}, "ui/speech").node();
    box.transContent = bubble;
    Node& portrait = kit::Picture(bubble, "speaker", {132, 2, 204, 214, Anchor::Left}, "ui/card-gold").node();
    kit::Figure(portrait, "figure", {0, -76}, 0.84f, "leroy");
    // The left margin of 262 clears the portrait, which is centred at 132 and 204 wide and so ends
    // at 234.
    box.txtTextDisplay = kit::Label(bubble, "txtTextDisplay", kit::Fill(262, 24, 70, 30), Text::Body, {}, Anchor::Left);
    box.txtTextDisplay->fontSize = 42;
    box.imgArrow = kit::Picture(bubble, "imgArrow", {-52, 56, 52, 52, Anchor::BottomRight}, "icons/arrow-right");
    kit::Pulse(box.imgArrow->node(), 0.12f, 0.8f);
    kit::Label(bubble, "hint", {0, -36, 700, 44, Anchor::Bottom}, Text::Caption, "lb_tap_to_continue");

    // Lies on the root and not on the bubble, so a tap outside the bubble also goes on to the next
    // line.
    kit::TapArea(root, "btnNextLine").onClick.Add(box, &PopupLongGuild::OnClick_Next);
    return box;
}

// The button and the page label get no text here; PopupTutorial keeps both, along with the picture
// and the text, to fill them for each page.
PopupTutorial& BuildPages(Node& canvas) {
    auto dialog = kit::Dialog(canvas, "PopupTutorial", {900, 1040}, "lb_how_to_play");
    auto& pages = dialog.root.Add<PopupTutorial>();
    pages.imgOverlay = dialog.dimmer;
    pages.imgTutorial = kit::Picture(dialog.body, "imgTutorial", {0, 176, 760, 520});
    pages.tmpGuild = kit::Label(dialog.body, "tmpGuild", {0, -190, 760, 180}, Text::Body);
    pages.tmpGuild->fontSize = 42;
    pages.btnNext = kit::Button(dialog.body, "btnNext", {0, -364}, kit::Tone::Green);
    pages.tmpButton = kit::LabelOf(pages.btnNext);
    pages.tmpPage = kit::Label(dialog.body, "tmpPage", {316, -360, 140, 50}, Text::Body);
    dialog.root.SetActive(false);
    return pages;
}

}  // namespace

// Expects gui.screenInGame, its btnPause and btnStart, and gui.popupExarch to be set; they are
// dereferenced without a check.
TutorialManager& BuildBattleTutorial(Node& root, GUIManager& gui, Node& sellArea) {
    Node& node = root.AddChild("Tutorial", kTriggerCentre);
    auto& tutorial = node.Add<TutorialManager>();
    // The box is centred on the node, so it covers x from -2.25 to 2.25 and y from 1.75 to 1.85.
    // Its layer mask starts empty.
    tutorial.collider2D = node.Add<BoxCollider>(kTriggerSize);
    tutorial.collider2D->layers = 0;

    ScreenInGame& hud = gui.screenInGame;
    tutorial.buyButtonTf = hud.buyButtonTf;
    tutorial.objBtnPause = hud.btnPause->node();
    tutorial.objSellArea = sellArea;
    tutorial.buttonStartBattle = hud.btnStart;
    tutorial.btnClosePopupExarch = gui.popupExarch->btnClose;

    auto& overlay = kit::Dimmer(AddScreenCanvas(root, "TutorialShade", kit::Order::TutorialShade), "overlayObj");
    // Replaces the opacity that the dimmer came with but keeps its colour.
    overlay.color.a = 0.5f;
    tutorial.overlayObj = overlay.node();
    overlay.node().SetActive(false);

    Node& texts = AddScreenCanvas(root, "TutorialTexts", kit::Order::TutorialTop);
    // The pages are stored in GUIManager with the other popups, whereas the text box and the
    // notice belong to the tutorial.
    gui.popupTutorial = BuildPages(texts);
    tutorial.displayText = BuildTextBox(texts);
    tutorial.notiTutorial = BuildNotice(texts);

    Node& hands = AddScreenCanvas(root, "TutorialHands", kHandOrder);
    tutorial.handGuild = BuildHand(hands);
    tutorial.objHand2 = BuildDragHand(hands);
    return tutorial;
}

}  // namespace game
