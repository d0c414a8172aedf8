/*
 * Builds the layer that guides a player through the home scene: a dimmer, a pointing hand and a
 * speech bubble with a guide figure. BuildHomeTutorial hands these parts to UITutorialManager,
 * together with the texts grouped by step. A tap on the text canvas calls the manager's
 * OnClick_NextText, the one input wired here.
 */
#include "ui/home/ui_tutorial_manager.h"
#include "scenes/home/frame/frame_builders.h"
#include "scenes/kit/kit.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

/// Each text stands clear of its step's target.
std::vector<UITutorialManager::TextParam> Texts() {
    const auto text = [](const char* key, float y) {
        return UITutorialManager::TextContentParam{Localization::Get(key), {0, y}};
    };
    // A step may hold several texts in reading order: PickLoot has two and the others one. The
    // keys are looked up while the scene is being built, not when a step comes up.
    return {{HomeStep::PickLoot, {text("lb_home_tut_welcome", 0), text("lb_home_tut_pick_loot", 0)}},
            {HomeStep::StartTransport, {text("lb_home_tut_transport", 520)}},
            {HomeStep::OpenLoot, {text("lb_home_tut_open_loot", 0)}},
            {HomeStep::EditTeam, {text("lb_home_tut_edit_team", 100)}},
            {HomeStep::PickArcher, {text("lb_home_tut_pick_archer", 380)}},
            {HomeStep::OpenHeroes, {text("lb_home_tut_heroes", 100)}},
            {HomeStep::Upgrade, {text("lb_home_tut_upgrade", 380)}},
            {HomeStep::CloseHeroes, {text("lb_home_tut_done", 0)}}};
}

void BuildTextBox(Node& canvas, UITutorialManager& tutorial) {
    auto& tap = kit::TapArea(canvas, "canvasText");
    tap.onClick.Add(tutorial, &UITutorialManager::OnClick_NextText);
    // The group sits on the tap area, which is the parent of the box, so fading it takes the
    // bubble, the guide and the caption along.
    tutorial.canvasText = tap.node().Add<CanvasGroup>();

    Node& box = kit::Group(tap.node(), "recttText", {0, 0, 1020, 280});
    tutorial.recttText = box;
    Node& bubble = kit::Picture(box, "bubble", kit::Fill(130, 0, 0, 0), "ui/speech").node();
    kit::Figure(box, "Guide", {110, -10, Anchor::BottomLeft}, 1.7f, "fighter", "3");

    tutorial.txtTextOfTuto =
        kit::Label(bubble, "txtTextOfTuto", kit::Fill(164, 28, 56, 36), kit::Text::Body, {}, Anchor::Left);
    tutorial.txtTextOfTuto->fontSize = 42;

    Node& arrow =
        kit::Picture(bubble, "objArrow", {-52, 52, 48, 48, Anchor::BottomRight}, "icons/play", kit::Palette::Gold)
            .node();
    tutorial.objArrow = kit::Pulse(arrow, 0.12f, 0.8f);
    kit::Label(box, "txtTapOn", {65, -36, 700, 44, Anchor::Bottom}, kit::Text::Caption, "lb_tap_to_continue");
}

/// The node's origin is the fingertip.
Node& BuildHand(Node& parent) {
    // The pulse and the bob run on the child pictures, which leaves this node's own position free
    // for pointing. The hand picture is shifted by (58, -84) to bring its fingertip to the origin,
    // where the ring is centred.
    Node& hand = parent.AddChild("transHand");
    hand.Add<Canvas>(kit::Order::TutorialTop);
    kit::Pulse(kit::Picture(hand, "ring", {0, 0, 110, 110}, "effects/ring", kWhite.WithAlpha(0.8f)).node(), 0.2f, 0.8f);
    kit::Bob(kit::Picture(hand, "hand", {58, -84}, "icons/hand").node(), 14, 0.8f);
    return hand;
}

}  // namespace

void BuildHomeTutorial(Node& root) {
    Node& layer = AddScreenCanvas(root, "Tutorial", kit::Order::TutorialShade);
    auto& tutorial = layer.Add<UITutorialManager>();
    tutorial.overlayCanvasObj = kit::Dimmer(layer, "overlayCanvasObj").node();
    tutorial.transHand = BuildHand(layer);

    Node& canvas = kit::Group(layer, "canvasTutorial");
    tutorial.canvasTutorial = canvas.Add<Canvas>(kit::Order::TutorialShade);
    BuildTextBox(canvas, tutorial);
    tutorial.textArray = Texts();
}

}  // namespace game
