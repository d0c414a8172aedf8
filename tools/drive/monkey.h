#pragma once

#include "drive/device.h"

namespace drive {

/// Plays at random for that long: taps, most of them on controls, drags, back keys and trips to the background. When
/// that quits the app, it is started again. Throws on a fault, a negative balance, or a state from which there is no
/// way home.
void Monkey(Device& device, double seconds, std::uint64_t seed);

}  // namespace drive
