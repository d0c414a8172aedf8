#pragma once

#include <limits>

#include "campaign/hands.h"
#include "campaign/journal.h"

namespace campaign {

struct Habits {
    bool placesSoldiers = true, upgrades = true;
    /// The player stops after winning this many stages, or after this many days of losing one.
    int stages = std::numeric_limits<int>::max();
    double patience = 5;
};

/// Goes through the campaign from a new save, in the order of its stages and by touches alone, in three visits a day.
/// It watches no video and pays no money.
class Player final {
public:
    Player(drive::Device& device, const Habits& habits) : hands_(device), habits_(habits) {}

    void Play();

private:
    void PlayTutorial();
    void Visit();
    void WaitForNextVisit();
    /// Spends what has come in, and picks the team.
    void Prepare();
    bool AttemptNextStage();
    void ReplayForLoot();
    drive::BattleReport Fight();
    bool IsDone() const;

    Hands hands_;
    Habits habits_;
    Journal journal_;
    int visit_ = 0, battles_ = 0;
};

}  // namespace campaign
