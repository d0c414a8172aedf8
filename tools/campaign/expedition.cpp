/*
 * Takes the player from the home page into a battle and back by polling: Persist looks at the
 * game's state, makes one small move towards the goal, and looks again. The moves need not succeed
 * each time, since a missed one is simply repeated until the time runs out.
 */
#include "campaign/expedition.h"

#include "campaign/hands.h"
#include "data/modules/data_map.h"
#include "drive/gestures.h"
#include "drive/sight.h"
#include "engine/core/scenes.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/ui_tutorial_manager.h"

namespace campaign {

using namespace game;

namespace {

constexpr std::string_view kHomeScene = "MainHome_v2";
constexpr double kGlance = 0.5, kPatience = 180;
/// A map that has just been earned takes this long to open.
constexpr double kMapUnlocking = 2;

/// Repeats the step until the goal is reached.
void Persist(Hands& hands, const char* failure, const std::function<bool()>& goal, const std::function<void()>& step) {
    // The limit is in the device's seconds and is checked only between steps, so a long step can
    // overrun it. A goal that already holds costs no step.
    const double deadline = hands.device().SecondsRun() + kPatience;
    for (; !goal(); hands.Wait(kGlance)) {
        if (hands.device().SecondsRun() > deadline) throw std::runtime_error(failure);
        step();
    }
}

}  // namespace

void ArriveHome(Hands& hands) {
    drive::AwaitScene(hands.device(), kHomeScene);
    // This wait comes before Settle, so that popups that follow the opening of a map are still
    // caught.
    hands.Wait(kMapUnlocking);
    hands.Settle();
}

void SetOut(Hands& hands, int map) {
    const auto shown = [] { return Data<DataMap>().GetMapIndex(); };
    Persist(
        hands, "the maps will not turn", [&] { return shown() == map; },
        [&] { hands.Turn(shown() < map ? "UIMaps/btnNext" : "UIMaps/btnPrev"); });
    hands.Tap("btnFight");
}

void LeaveResult(Hands& hands) {
    Persist(
        hands, "the battle's result will not close", [] { return Scenes::CurrentName() == kHomeScene; },
        [&] {
            // One tap a round, and the tutorial's line goes before the button that leaves.
            if (!hands.TryTap("btnNextLine")) hands.TryTap("btnConinute");
        });
    ArriveHome(hands);
}

void FollowHomeTutorial(Hands& hands) {
    Persist(
        hands, "the home tutorial is stuck", [] { return UITutorialManager::Instance().IsPass(); },
        [&] {
            // The order matters: popups are cleared first, then text is tapped on, and only when
            // neither is there does the finger follow the ring.
            if (UIManager::Instance().TopPopup()) return hands.Settle();
            if (hands.TryTap("canvasText")) return;
            if (const auto ring = drive::FindTarget("transHand/ring")) hands.device().Tap(*ring);
        });
    hands.Settle();
}

}  // namespace campaign
