#pragma once

#include "drive/device.h"

namespace drive {

/// Gets from wherever the game is to the home page as a player would: by the visible ways out, following a tutorial
/// that is under way, and without the back key. Throws when there is no such way.
void GoHome(Device& device);

/// Whether a battle is on that the bot could take over now.
bool CanFight();

}  // namespace drive
