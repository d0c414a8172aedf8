#pragma once

#include <string>
#include <string_view>

/// Small values by key, in "preferences.json" in the data folder. Changes reach the disk soon after Save, and when the
/// app goes to the background or quits. A value of the wrong type reads as the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void Erase(std::string_view key);
/// Has the changes written on a thread of their own, so that the frame never waits for the disk. A write that fails is
/// reported as a fault at the next Save or Flush, and is tried again with the next Save.
void Save();
/// Waits until what was saved is written.
void Flush();

}  // namespace engine::Preferences
