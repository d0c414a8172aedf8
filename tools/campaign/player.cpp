#include "campaign/player.h"

#include <chrono>

#include "campaign/army.h"
#include "campaign/expedition.h"
#include "campaign/loot.h"
#include "campaign/village.h"
#include "data/modules/data_map.h"
#include "data/rows.h"
#include "drive/gestures.h"

namespace campaign {

using namespace game;

namespace {

/// The hours of the day's visits. The device's clock starts at the first.
constexpr int kVisitHours[] = {9, 13, 20};
constexpr int kVisitsPerDay = std::ssize(kVisitHours), kHoursPerDay = 24;
/// A visit ends at its first defeat, or after this many wins. The first visit of all is a longer one.
constexpr int kWinsPerVisit = 2, kWinsOfFirstVisit = 3;

int HourOf(int visit) {
    return visit / kVisitsPerDay * kHoursPerDay + kVisitHours[visit % kVisitsPerDay];
}

double DayOf(int visit) {
    return static_cast<double>(HourOf(visit)) / kHoursPerDay;
}

/// The first map with a stage left to win, or the number of maps.
int FrontMap() {
    const auto& maps = Data<DataMap>();
    int map = 0;
    while (map < CountOf(maps.DataConfig().dataArray) && maps.IsMax(map)) ++map;
    return map;
}

}  // namespace

void Player::Play() {
    drive::Device& device = hands_.device();
    for (;; WaitForNextVisit()) {
        const double opened = device.SecondsRun();
        device.Start();
        drive::EnterGame(device);
        if (visit_ == 0) PlayTutorial();
        Visit();
        if (IsDone()) break;
        device.Quit();
        // The time spent playing has already passed on the clock.
        device.MoveClock(opened - device.SecondsRun());
    }
    journal_.PrintSummary(DayOf(visit_));
}

void Player::PlayTutorial() {
    journal_.NoteAttempt(Fight(), DayOf(visit_));
    FollowHomeTutorial(hands_);
    SetOut(hands_, 0);
    journal_.NoteAttempt(Fight(), DayOf(visit_));
}

void Player::Visit() {
    ArriveHome(hands_);
    // The popup does not come by itself while a map is being opened.
    hands_.Tap("openDaily");
    hands_.Settle();
    TendVillage(hands_, habits_.upgrades);

    for (int wins = 0; wins < (visit_ == 0 ? kWinsOfFirstVisit : kWinsPerVisit) && !IsDone(); ++wins) {
        Prepare();
        if (AttemptNextStage()) continue;
        ReplayForLoot();
        break;
    }
    TendLoot(hands_);
}

void Player::WaitForNextVisit() {
    const std::chrono::seconds gap = std::chrono::hours(HourOf(visit_ + 1) - HourOf(visit_));
    hands_.device().MoveClock(static_cast<double>(gap.count()));
    ++visit_;
}

void Player::Prepare() {
    TendLoot(hands_);
    if (habits_.upgrades) {
        BuyDailyCards(hands_);
        UpgradeSoldiers(hands_);
    }
    LineUp(hands_, ChooseTeam(journal_.Defeats()));
}

bool Player::AttemptNextStage() {
    SetOut(hands_, FrontMap());
    const drive::BattleReport battle = Fight();
    journal_.NoteAttempt(battle, DayOf(visit_));
    return battle.won;
}

/// A finished map offers its last stage again, and every win brings a chest.
void Player::ReplayForLoot() {
    if (FrontMap() == 0 || !HasFreeLootSlot()) return;
    SetOut(hands_, FrontMap() - 1);
    journal_.NoteReplay(Fight());
}

drive::BattleReport Player::Fight() {
    const double reaction = HumanReaction(hands_.device().options().seed + battles_++);
    const auto battle = drive::PlayBattle(hands_.device(), {reaction, habits_.placesSoldiers});
    LeaveResult(hands_);
    return battle;
}

bool Player::IsDone() const {
    return FrontMap() == CountOf(Data<DataMap>().DataConfig().dataArray) || journal_.StagesWon() >= habits_.stages ||
           (journal_.Defeats() > 0 && journal_.DaysStuck(DayOf(visit_)) >= habits_.patience);
}

}  // namespace campaign
