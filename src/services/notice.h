#pragma once

#include <string>

/// How the ad and store drivers tell the player why nothing happened.
namespace game::Notice {

/// Dismissed with "OK".
void ShowOk(const std::string& title, const std::string& message);
/// Dismissed with the Yes button.
void ShowYes(const std::string& title, const std::string& message);

}  // namespace game::Notice
