#pragma once

namespace drive {

class Device;

struct BattleStyle {
    /// Real seconds from one action to the next. The bot plays at double speed.
    double reactionTime = 0.25;
    /// Without this it only claims tiles and calls waves, once the tutorial lets it.
    bool placesSoldiers = true;
    /// It also stops, with the battle still on, when this wave has been called. Never at 0.
    int stopsAtWave = 0;
};

struct BattleReport {
    bool won = false;
    /// The wave in which it ended, from 1.
    int wave = 0;
    /// How long it would have taken at normal speed.
    double seconds = 0;
};

/// Plays the running battle to its end as a sensible player would, by touches alone. It follows the tutorial, and stops
/// at the moment of the win or the loss. Throws when the battle will not end.
BattleReport PlayBattle(Device& device, const BattleStyle& style);

/// The same with quick hands. Says whether it was won.
inline bool PlayBattle(Device& device) {
    return PlayBattle(device, {}).won;
}

}  // namespace drive
