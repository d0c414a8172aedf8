#pragma once

#include <string>
#include <string_view>

/// Small values by key, in "preferences.json" in the data folder. Changes reach the disk with Save, and when the app
/// goes to the background or quits. A value of the wrong type reads as the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void Erase(std::string_view key);
/// A failure is reported as a fault.
void Save();

}  // namespace engine::Preferences
