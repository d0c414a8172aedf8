#pragma once

namespace drive {

class Device;

/// Plays the running battle to its end as a sensible player would, by touches alone, and says whether it was won. It
/// follows the tutorial, and stops at the moment of the win or the loss. Throws when the battle will not end.
bool PlayBattle(Device& device);

}  // namespace drive
