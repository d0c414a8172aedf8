#pragma once

#include <string>
#include <string_view>

/// Small values by key, in "preferences.json" in the data folder. Changes reach the disk with the save that follows
/// Save, which is one commit of the journal with the records, and when the app goes to the background or quits. A value
/// of the wrong type reads as the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void Erase(std::string_view key);
/// Stages the changes for the journal's next commit, at the latest at the end of the frame, so that the frame never
/// waits for the disk. A commit that fails is reported as a fault and tried again with the next.
void Save();
/// Commits what is staged, and waits until it is written.
void Flush();

}  // namespace engine::Preferences
