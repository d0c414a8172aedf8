/*
 * Brings the game back to its home page by looking at the screen and tapping. GoHome loops until
 * IsHome holds: it hands some battles to PlayBattle and otherwise taps the point that NextTap
 * picks. Every pass looks afresh at the visible controls, so nothing is remembered between taps.
 */
#include "drive/way_home.h"

#include "app/constant.h"
#include "app/flow/scene_fade.h"
#include "app/run_flags.h"
#include "battle/game_manager.h"
#include "drive/bot/battle_bot.h"
#include "drive/sight.h"
#include "engine/core/scenes.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kMostSteps = 150;

/// The controls that lead out of something, the surest first.
constexpr std::string_view kWaysOut[] = {
    "objTabToPlay",       "adClose",     "storeCancel", "btnNextLine", "canvasText",
    "PopupPause/btnQuit", "btnConinute", "btnCancel",   "btnClose",    "closeBtn",
    "closeButton",        "btnBack",     "btnHome",     "btnPause",    "RewardItemBox/okBtn",
};

std::optional<Vec2> Reachable(std::string_view path) {
    for (const auto& control : VisibleControls()) {
        if (control.reachable && MatchesPath(*control.node, path)) return control.centre;
    }
    return std::nullopt;
}

bool IsHome() {
    return Scenes::CurrentName() == game::Constant::HOME_SCENE_2 && !game::Utils::isTutorialShow() &&
           Reachable("HomePage/btnFight");
}

std::optional<Vec2> NextTap() {
    // In a tutorial without a reachable canvasText only the ring counts; when there is none,
    // GoHome just waits and looks again.
    if (game::Utils::isTutorialShow() && !Reachable("canvasText")) return FindTarget("transHand/ring");
    for (const auto path : kWaysOut) {
        if (const auto point = Reachable(path)) return point;
    }
    if (const auto tab = Reachable("tabHome")) return tab;

    // What is left is a popup with one way on, such as a reward to claim.
    auto controls = VisibleControls();
    std::erase_if(controls, [](const SeenControl& control) { return !control.reachable; });
    return controls.empty() ? std::nullopt : std::optional(controls.back().centre);
}

}  // namespace

bool CanFight() {
    // The scene name is tested first, so canvasLoading is looked up only in the game scene.
    return Scenes::CurrentName() == game::Constant::GAME_SCENE && !game::SceneFade::IsUnderWay() &&
           !game::GameManager::Instance().IsOver() && Time::Scale() > 0 &&
           !Scenes::Root().Find("canvasLoading")->IsActive();
}

void GoHome(Device& device) {
    for (int step = 0; step < kMostSteps; ++step) {
        if (IsHome()) return;
        // A battle with a btnPause is not played: NextTap pauses it and then quits through
        // PopupPause/btnQuit. Only one without that button is fought to its end.
        if (CanFight() && !FindTarget("btnPause")) {
            PlayBattle(device);
        } else if (const auto point = NextTap()) {
            device.Tap(*point);
        }
        // With 150 steps the waits add up to 105 before GoHome gives up; battles come on top.
        device.Wait(0.7);
    }

    std::string controls;
    for (const auto& control : VisibleControls()) controls += control.reachable ? ' ' + control.node->Path() : "";
    throw std::runtime_error("there is no way home from " + Scenes::CurrentName() + "; within reach:" + controls);
}

}  // namespace drive
