#pragma once

#include <cstdint>

/// The way from the home page into a battle and back.
namespace campaign {

class Hands;

/// About one action in every second and a half of the game's time, which a person can keep up. It differs a little
/// from one battle to the next, so that a second attempt is not a copy of the first.
constexpr double HumanReaction(std::uint64_t battle) {
    return 0.6 + 0.05 * static_cast<double>(battle * 3 % 7);
}

/// Waits for the home scene, and for whatever it has to show.
void ArriveHome(Hands& hands);
/// Turns to the map and starts its next stage.
void SetOut(Hands& hands, int map);
/// Reads what the tutorial has to say about the result, and goes on to the home scene.
void LeaveResult(Hands& hands);
void FollowHomeTutorial(Hands& hands);

}  // namespace campaign
