#pragma once

#include <string>
#include <vector>

#include "drive/bot/battle_bot.h"

namespace campaign {

/// Keeps the record of a playthrough, and prints a line for each stage. Stages count from 0 here and from 1 in print;
/// days count from 0, with the time of day as their fraction.
class Journal final {
public:
    Journal();

    /// An attempt at the first stage that is not won yet.
    void NoteAttempt(const drive::BattleReport& battle, double day);
    void NoteReplay(const drive::BattleReport& battle);
    /// Needs the running game, for the state of the army.
    void PrintSummary(double day) const;

    int StagesWon() const { return static_cast<int>(attempts_.size()); }
    /// At the first stage that is not won yet.
    int Defeats() const { return static_cast<int>(lostWaves_.size()); }
    /// Since the first of those defeats.
    double DaysStuck(double day) const { return lostWaves_.empty() ? 0 : day - firstDefeat_; }

private:
    void NoteLength(const drive::BattleReport& battle);

    std::vector<int> attempts_, lostWaves_;
    std::vector<double> winSeconds_, lossSeconds_;
    double firstDefeat_ = 0, longestStuck_ = 0;
    int replays_ = 0;
};

/// "4:07"
std::string Minutes(double seconds);

}  // namespace campaign
