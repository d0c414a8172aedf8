// The dates and counters that DataManager keeps in the preferences.

#include <charconv>

#include "app/constant.h"
#include "app/key_names.h"
#include "data/data_manager.h"
#include "engine/storage/preferences.h"

namespace game {

namespace {

// Stores the number from ToBinary as decimal digits, the form that ReadDate parses. It leaves
// Preferences::Save to the caller.
void StoreDate(std::string_view key, DateTime time) {
    Preferences::SetString(key, std::to_string(time.ToBinary()));
}

DateTime ReadDate(std::string_view key) {
    const std::string text = Preferences::GetString(key);
    std::int64_t serial = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), serial);
    // The whole text must be one number: an empty text, a leading space or "12x" all fail, even
    // though the last begins with valid digits.
    if (error == std::errc{} && end == text.data() + text.size()) return DateTime::FromBinary(serial);

    // Unreadable text is replaced by the epoch, so a getter can write to the preferences. Later
    // reads then parse normally, and callers see a date far in the past instead of an error.
    StoreDate(key, DateTime::UnixEpoch());
    return DateTime::UnixEpoch();
}

void WriteDate(std::string_view key, DateTime time) {
    StoreDate(key, time);
    Preferences::Save();
}

void WriteCount(std::string_view key, int count) {
    Preferences::SetInt(key, count);
    Preferences::Save();
}

}  // namespace

// Nothing is cached here: each call parses the preference again, so a date set before is seen at
// once.
DateTime DataManager::LastTimeOpenCommonLoot() {
    return ReadDate(Constant::LAST_TIME_OPEN_COMMON);
}

void DataManager::SetLastTimeOpenCommonLoot(DateTime time) {
    WriteDate(Constant::LAST_TIME_OPEN_COMMON, time);
}

DateTime DataManager::TimeShowVideoRewardHome() {
    return ReadDate(Constant::TIME_SHOW_VIDEO_REWARD_HOME);
}

void DataManager::SetTimeShowVideoRewardHome(DateTime time) {
    WriteDate(Constant::TIME_SHOW_VIDEO_REWARD_HOME, time);
}

DateTime DataManager::LastTimeClaimGemMine() {
    return ReadDate(Constant::LAST_TIME_CLAIM_GEM_MINE);
}

void DataManager::SetLastTimeClaimGemMine(DateTime time) {
    WriteDate(Constant::LAST_TIME_CLAIM_GEM_MINE, time);
}

DateTime DataManager::LastTimeClaimGoldMine() {
    return ReadDate(Constant::LAST_TIME_CLAIM_GOLD_MINE);
}

void DataManager::SetLastTimeClaimGoldMine(DateTime time) {
    WriteDate(Constant::LAST_TIME_CLAIM_GOLD_MINE, time);
}

// PlayerSaveData has a timeInstallGame of its own. This pair touches only the preference, so a
// change here does not reach the record.
DateTime DataManager::TimeInstallGame() {
    return ReadDate(StringHelper::TIME_INSTALL_GAME);
}

void DataManager::SetTimeInstallGame(DateTime time) {
    WriteDate(StringHelper::TIME_INSTALL_GAME, time);
}

DateTime DataManager::TimeWatchAdUpgradeGemMine() {
    return ReadDate(Constant::TIME_SHOW_VIDEO_GEM_MINE);
}

void DataManager::SetTimeWatchAdUpgradeGemMine(DateTime time) {
    WriteDate(Constant::TIME_SHOW_VIDEO_GEM_MINE, time);
}

// The setter overwrites whatever is stored, so keeping the first time is up to the caller, who can
// compare this with the epoch to see whether one was set.
DateTime DataManager::FirstTimeCloseGame() {
    return ReadDate(Constant::FIRST_TIME_CLOSE_GAME);
}

void DataManager::SetFirstTimeCloseGame(DateTime time) {
    WriteDate(Constant::FIRST_TIME_CLOSE_GAME, time);
}

int DataManager::CountShowVideoRewardHome() {
    return Preferences::GetInt(Constant::COUNT_SHOW_VIDEO_REWARD_HOME);
}

// Replaces the count rather than adding to it; to count one more video, read, add one and set.
void DataManager::SetCountShowVideoRewardHome(int count) {
    WriteCount(Constant::COUNT_SHOW_VIDEO_REWARD_HOME, count);
}

int DataManager::CountShowVideoGemMine() {
    return Preferences::GetInt(Constant::COUNT_SHOW_VIDEO_GEM_MINE);
}

// The date of the gem mine's video has a key and a setter of its own, so a caller that changes
// both must make both calls.
void DataManager::SetCountShowVideoGemMine(int count) {
    WriteCount(Constant::COUNT_SHOW_VIDEO_GEM_MINE, count);
}

}  // namespace game
