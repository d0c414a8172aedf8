#pragma once

#include "drive/bot/battle_bot.h"

/// The way from the home page into a battle and back.
namespace campaign {

class Hands;

/// About one action in every second and a half of the game's time, which a person can keep up.
inline constexpr double kHumanReaction = 0.75;

/// Waits for the home scene, and for whatever it has to show.
void ArriveHome(Hands& hands);
/// Turns to the map and starts its next stage.
void SetOut(Hands& hands, int map);
/// Reads what the tutorial has to say about the result, and goes on to the home scene.
void LeaveResult(Hands& hands);
void FollowHomeTutorial(Hands& hands);

}  // namespace campaign
