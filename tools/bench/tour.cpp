/*
 * Tours a game in progress to find the worst frame at each first sight, and times the pages of the
 * home scene at rest. Both tables hold driver commands that Player::Watch plays while it draws and
 * times the frames. The first tour is one continuous game in which each stop starts where the last
 * one ended, so its stops cannot be moved or dropped freely.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/constant.h"
#include "bench/measures.h"
#include "bench/player.h"
#include "bench/report.h"

namespace bench {

namespace {

struct Stop {
    std::string name, commands;
};

// Each stop must leave the game where the next one expects it: the line-up popup can open only
// once the map selection is entered, and the battle starts from a button in that popup. The waits
// belong to the stop as well, since the frames that pass in them are judged too.
const std::vector<Stop> kFirstSights{
    {"the loading screen, and into home", "start; enter; wait 0.5"},
    {"swipe to the team page", "flick btnFight 1070,1270; wait 0.7"},
    {"turn to the base page", "tap tabBase; wait 0.7"},
    {"a building's popup", "scroll MainHouse/infoButton; tap MainHouse/infoButton; wait 0.7; back; wait 0.4"},
    {"turn to the transport page", "tap tabLoot; wait 0.9"},
    {"turn to the shop page", "tap tabShop; wait 0.7"},
    {"the settings", "tap tabHome; wait 0.7; tap btMenu; wait 0.3; tap btSettings; wait 0.5; back; wait 0.5"},
    {"the language list", "tap btMenu; wait 0.3; tap btSettings; wait 0.5; tap btLanguage; wait 0.5; back; wait 0.5"},
    {"the quit popup", "back; wait 0.5; tap UIQuitPopup/btnCancel; wait 0.5"},
    {"a chest's details", "tap Box0; wait 0.7; back; wait 0.5"},
    {"a chest's opening", "tap Box2; wait 0.5; back; back; wait 1; tap btnClaimObj; wait 1"},
    {"the hero screen", "tap buttonHero; wait 0.5; tap cardArcher; wait 0.4; back; wait 0.5"},
    {"the shop", "tap btnShop; wait 0.5; tap tabDaily; wait 0.5; tap tabGem; wait 0.5; back; wait 0.5"},
    {"into the map selection", "tap btnSelectMap; scene Select; wait 0.5"},
    {"the line-up popup", "tap btnEnter; wait 0.7"},
    {"into a battle", "tap PopupSelectHero/btnFight; scene Game; wait 0.5"},
    {"the pause popup", "tap btnPause; wait 0.5; tap btnContinute; wait 0.4"},
    {"a whole battle: every figure and effect, and the result", "tap btnSpeedUp; fight; wait 4"},
    {"home again", "tap btnConinute; scene MainHome_v2; wait 1"},
};

const std::vector<Stop> kHomePages{{"base page", "tap tabBase"},
                                   {"team page", "tap tabTeam"},
                                   {"home page", "tap tabHome"},
                                   {"transport page", "tap tabLoot"},
                                   {"shop page", "tap tabShop"}};

// The CPU time is passed apart from the frame, as it may come from another frame than the worst
// one.
std::string Breakdown(const Frame& frame, double cpu) {
    return fmt::format("update {:.1f}, draw list {:.1f}, thread's CPU {:.1f}", frame.update,
                       frame.drawing.ourMilliseconds, cpu);
}

/// Pictures and glyphs missing from the frames in which they should have shown, counted once a frame.
std::string Late(int late) {
    // Something missing for three frames counts as 3.
    return late == 0 ? "" : fmt::format("; {} late", late);
}

}  // namespace

void MeasureFirstSights() {
    Player player;
    player.Do("include mid_campaign.drive");
    for (const auto& [name, commands] : kFirstSights) {
        Frame worst;
        double mostCpu = 0;
        int late = 0;
        for (const Frame& frame : player.Watch(commands)) {
            // Counted before the branches below, so that what is late in a scene's first frame
            // still shows in the stop's remark.
            late += frame.drawing.late;
            // For this scene only the update is held against the limit, and the drawing goes into
            // the remark.
            if (frame.newScene == game::Constant::START_GAME_SCENE) {
                Report("scene " + frame.newScene + ": built", frame.update, kSceneBuild,
                       fmt::format("drawing it took {:.0f}, which counts towards the launch",
                                   frame.drawing.totalMilliseconds));
                continue;
            }
            if (!frame.newScene.empty()) {
                Report("scene " + frame.newScene + ": built and drawn", frame.Whole(), kSceneBuild,
                       Breakdown(frame, frame.cpu));
                // Building a scene has its own, wider limit, so these frames stay out of the worst
                // frame. A 60 ms build passes at 100 ms but would miss the 16.7 ms set for a stop.
                continue;
            }
            if (frame.Whole() > worst.Whole()) worst = frame;
            // The highest CPU time is sought on its own: a 12 ms frame with 5 ms of CPU beside a 9
            // ms frame with 8 prints 12 and 8.
            mostCpu = std::max(mostCpu, frame.cpu);
        }
        Report(name, worst.Whole(), kWorstFrame, Breakdown(worst, mostCpu) + Late(late));
    }
    // VmHWM is the peak since the process began, so it is read after the last stop to cover the
    // whole tour.
    Report("most ever resident", Megabytes("VmHWM"), kResident);
}

void MeasureHomePages() {
    Player player;
    player.Do("include finished.drive; start; enter");
    for (const auto& [name, commands] : kHomePages) {
        // The turn to the page and one second after it are drawn but their frames dropped, so that
        // the four seconds below show the page at rest.
        player.Watch(commands + "; wait 1");
        ReportFrames(name, player.Watch("wait 4"));
    }
}

}  // namespace bench
