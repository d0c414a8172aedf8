/*
 * Builds the first scene: the managers that later code relies on, the service overlays, the
 * templates for spawned objects and the loading screen over them all. Templates for the army,
 * board, units and battle interface are registered here in one object manager, before the loading
 * screen is made. The loading screen's widgets are handed to LoadingMgr, which is added to the
 * canvas before them so that the builders can fill its fields.
 */
#include "scenes/start/start_scene.h"

#include "app/flow/loading_mgr.h"
#include "app/game_controller.h"
#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "app/settings.h"
#include "data/data_manager.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/gui_manager.h"
#include "scenes/battle/units/unit_templates.h"
#include "scenes/common/service_overlays.h"
#include "scenes/kit/kit.h"
#include "scenes/select/select_scene.h"
#include "services/social_mgr.h"

namespace game {

namespace {

void FillTemplates(ObjectManager& objects) {
    AddArmyTemplates(objects);
    AddBoardTemplates(objects);
    AddUnitTemplates(objects);
    AddBattleInterfaceTemplates(objects);
}

void BuildProgress(Node& screen, LoadingMgr& loading) {
    Node& progress = kit::Group(screen, "objProgress", {0, 230, 800, 160, Anchor::Bottom});
    loading.objProgress = progress;
    loading.imgLoadingFill = kit::Bar(progress, "imgLoadingFill", {0, -30, 800, 56}, kit::Palette::Gold);
    // No size is given, so the label takes the usual 600 x 60 of Outlined.
    loading.txtPercent = kit::Label(progress, "txtPercent", {0, 42}, kit::Text::Outlined);
}

void BuildTapPrompt(Node& screen, LoadingMgr& loading) {
    auto& tap = kit::TapArea(screen, "objTabToPlay");
    tap.onClick.Add(loading, &LoadingMgr::OnClick_TabToPlay);
    loading.objTabToPlay = tap.node();
    // The tap area starts switched off, so no tap reaches OnClick_TabToPlay until the node is
    // activated. LoadingMgr holds it in objTabToPlay.
    tap.node().SetActive(false);
    // Only the label pulses; the area that takes the tap keeps its size.
    kit::Pulse(
        kit::Label(tap.node(), "txtTapToPlay", {0, 230, Anchor::Bottom}, kit::Text::Title, "lb_tap_to_play").node());
}

void BuildLoadingScreen(Node& root) {
    Node& canvas = AddScreenCanvas(root, "Loading", kit::Order::Loading);
    auto& loading = canvas.Add<LoadingMgr>();
    loading.isDevMode = GetSettings().devMode;

    Node& screen = kit::Group(canvas, "canvasLoading");
    loading.canvasLoading = screen.Add<CanvasGroup>();
    // Stops touches from reaching anything behind the loading screen.
    kit::Picture(screen, "Background", {}, "title/background").blocksTouches = true;
    Node& logo = kit::Bob(kit::Picture(screen, "Logo", {0, 640}, "title/logo").node(), 8, 3);
    kit::Sparkles(logo, {0, 0, 820, 260});

    BuildProgress(screen, loading);
    BuildTapPrompt(screen, loading);
    loading.txtVersion =
        kit::Label(screen, "txtVersion", {-174, 44, Anchor::BottomRight}, kit::Text::Caption, {}, Anchor::Right);
}

}  // namespace

// They wake in this order, and each may count on those before it.
void BuildStartScene(Node& root) {
    root.AddChild("Observer").Add<Observer>();
    root.AddChild("DataManager").Add<DataManager>();
    root.AddChild("GameController").Add<GameController>();
    root.AddChild("SocialMgr").Add<SocialMgr>();
    BuildServiceOverlays(root);
    FillTemplates(root.AddChild("ObjectManager").Add<ObjectManager>());
    BuildLoadingScreen(root);
}

}  // namespace game
