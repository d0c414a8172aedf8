/*
 * Turns a control's path into a touch, and keeps popups out of the way while doing so. Tap, Turn
 * and ScrollAndTap all end in TryTap, which touches only what is reachable at that moment.
 * AnswerPopups also uses TryTap rather than Tap, because Tap calls AnswerPopups and the two would
 * otherwise recurse.
 */
#include "campaign/hands.h"

#include <fmt/core.h>

#include <stdexcept>

#include "drive/gestures.h"
#include "drive/sight.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_popup_base.h"

namespace campaign {

namespace {

constexpr double kGlance = 0.4, kPageTurn = 0.8, kRewardFlight = 2.5, kPatience = 120;
/// The ways out of a popup, those that take a reward first.
constexpr std::string_view kAnswers[] = {"btnClaimButton", "btnClaimObj", "btnClaim",
                                         "okBtn",          "btOpenLoot",  "DailyLogin/btnClose"};

std::optional<drive::Vec2> Reach(std::string_view path) {
    for (const auto& control : drive::VisibleControls()) {
        if (control.reachable && drive::MatchesPath(*control.node, path)) return control.centre;
    }
    return std::nullopt;
}

const game::UIPopupBase* TopPopup() {
    // Before the manager exists there can be no popup, so that counts as none.
    const auto* manager = game::UIManager::Existing();
    return manager ? manager->TopPopup() : nullptr;
}

}  // namespace

bool Hands::TryTap(std::string_view path) {
    const auto point = Reach(path);
    if (point) device_.Tap(*point);
    return point.has_value();
}

void Hands::Tap(std::string_view path) {
    const double deadline = device_.SecondsRun() + kPatience;
    // Popups are answered again before each try, since one may appear while the control is
    // awaited.
    for (AnswerPopups(); !TryTap(path); AnswerPopups()) {
        if (device_.SecondsRun() > deadline) throw std::runtime_error(fmt::format("{} stays out of reach", path));
        Wait(kGlance);
    }
    Wait(kGlance);
}

void Hands::Turn(std::string_view path) {
    Tap(path);
    Wait(kPageTurn);
}

void Hands::ScrollAndTap(std::string_view path) {
    AnswerPopups();
    if (!Reach(path)) drive::ScrollIntoView(device_, path);
    Tap(path);
}

void Hands::Settle() {
    AnswerPopups();
    // Ends only when a full wait of 2.5 seconds leaves no popup behind, so a reward that brings up
    // another popup starts another round.
    do {
        Wait(kRewardFlight);
    } while (AnswerPopups());
}

bool Hands::AnswerPopups() {
    if (!TopPopup()) return false;
    const double deadline = device_.SecondsRun() + kPatience;
    // The wait before the first tap gives the popup time to appear, and the one after each round
    // lets it close before the next look.
    for (Wait(kGlance); TopPopup(); Wait(kGlance)) {
        if (device_.SecondsRun() > deadline) throw std::runtime_error(TopPopup()->node().name + " will not close");
        for (const auto answer : kAnswers) {
            // At most one answer a round: the tap may change what is on top, so the list is tried
            // afresh from its start.
            if (TryTap(answer)) break;
        }
    }
    return true;
}

}  // namespace campaign
