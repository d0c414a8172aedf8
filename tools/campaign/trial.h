#pragma once

#include <string>
#include <vector>

#include "drive/bot/battle_bot.h"
#include "drive/device.h"

namespace campaign {

/// One battle with a made-up save, for tuning.
struct Trial {
    /// From 1.
    int stage = 1;
    /// "Fighter:7": a kind and its level.
    std::vector<std::string> team;
    int playerLevel = 1;
    /// The level of the main house and of the four houses that strengthen soldiers.
    int baseLevel = 1;
    /// Multiplies the health and damage of the enemies.
    float strength = 1;
};

/// The options' data folder is replaced by an empty one.
drive::BattleReport Run(const Trial& trial, drive::Options options);

/// Estimates, from a dozen battles, the `strength` at which the team wins every other time.
float FindLimit(Trial trial, drive::Options options);

}  // namespace campaign
