#pragma once

#include <string_view>

#include "drive/device.h"

/// Things that a player does in more than one movement.
namespace drive {

/// Waits for the loading screen's prompt, taps it, and waits for its fade.
void EnterGame(Device& device);
/// Waits until that scene is there and its fade is over.
void AwaitScene(Device& device, std::string_view name, double seconds = 30);
/// Drags the list that holds the node until the node is in its middle, or the list is at its end.
void ScrollIntoView(Device& device, std::string_view path);

}  // namespace drive
