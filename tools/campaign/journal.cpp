/*
 * Records each battle and turns the record into a table row for each stage won and a closing
 * summary. Defeats at the current stage gather in lostWaves_ until a win turns them into one entry
 * of attempts_ and clears them, so the sizes of these two lists give the stages won and the
 * current defeats. Replays add only to the battle lengths and their own count.
 */
#include "campaign/journal.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "campaign/army.h"
#include "data/modules/data_building.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"

namespace campaign {

using namespace game;

namespace {

std::string Span(const std::vector<double>& seconds) {
    // The shortest and longest of an empty list are undefined, so it is answered here.
    if (seconds.empty()) return "none";
    const auto [shortest, longest] = std::ranges::minmax(seconds);
    return fmt::format("{} to {}", Minutes(shortest), Minutes(longest));
}

int PlayerLevel() {
    return Data<DataPlayer>().DataSave().levelPlayer;
}

}  // namespace

std::string Minutes(double seconds) {
    // Rounding comes before the split, so 59.6 seconds gives 1:00 and not 0:60.
    const long whole = std::lround(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

Journal::Journal() {
    fmt::print("stage attempts length   day player base   gold  team\n");
}

void Journal::NoteAttempt(const drive::BattleReport& battle, double day) {
    NoteLength(battle);
    // Done before the list of defeats changes: a first defeat adds 0 days, and a win still counts
    // the time since the first defeat.
    longestStuck_ = std::max(longestStuck_, DaysStuck(day));
    if (!battle.won) {
        if (lostWaves_.empty()) firstDefeat_ = day;
        return lostWaves_.push_back(battle.wave);
    }

    // Two defeats and this win make 3 attempts. The entry goes in before the row is printed, so
    // StagesWon() is already this stage's number counted from 1.
    attempts_.push_back(Defeats() + 1);
    const std::string defeats = Defeats() ? fmt::format("  (lost in wave {})", fmt::join(lostWaves_, " ")) : "";
    fmt::print("{:5} {:8} {:>6} {:5.1f} {:6} {:4} {:6}  {}{}\n", StagesWon(), attempts_.back(), Minutes(battle.seconds),
               day + 1, PlayerLevel(), Data<DataBuilding>().GetBuilding(Constant::BuildingType::MainHouse)->level,
               Data<DataCurrency>().GetCurrency(CurrencyType::Gold), Describe(Data<DataSolider>().GetTeamList()),
               defeats);
    // Shows each row at once even when the output goes to a file or a pipe.
    std::fflush(stdout);
    lostWaves_.clear();
}

void Journal::NoteReplay(const drive::BattleReport& battle) {
    NoteLength(battle);
    ++replays_;
}

void Journal::NoteLength(const drive::BattleReport& battle) {
    (battle.won ? winSeconds_ : lossSeconds_).push_back(battle.seconds);
}

void Journal::PrintSummary(double day) const {
    // For attempts 1, 1, 3, 1 this points at the third entry, and its distance from the start
    // gives 2 stages. If no stage took a second attempt, it is the end and all are counted.
    const auto firstLost = std::ranges::find_if(attempts_, [](int attempts) { return attempts > 1; });
    // The sum starts from the defeats at the unfinished stage: 1 + 1 + 3 + 1 and 2 open defeats
    // make 8 attempts, and less the 4 wins that is 4 defeats.
    const int attempts = std::accumulate(attempts_.begin(), attempts_.end(), Defeats());
    const Team& unlocked = Data<DataSolider>().GetUnLockList();

    fmt::print("won {} stages by day {}, the first {} without a defeat\n", StagesWon(), static_cast<int>(day) + 1,
               firstLost - attempts_.begin());
    if (Defeats()) fmt::print("stopped at stage {}: lost in wave {}\n", StagesWon() + 1, fmt::join(lostWaves_, " "));
    fmt::print("{} defeats, {} replays for loot, longest stuck {:.1f} days\n", attempts - StagesWon(), replays_,
               longestStuck_);
    fmt::print("wins took {}, defeats {}\n", Span(winSeconds_), Span(lossSeconds_));
    fmt::print("player level {}, {} kinds: {}\n", PlayerLevel(), unlocked.size(), Describe(unlocked));
}

}  // namespace campaign
