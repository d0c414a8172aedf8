/*
 * Reads settings as text from the remote config store and turns them into numbers, booleans or
 * JSON. An absent key reads as empty text, which does not parse, so the caller's default comes
 * back. FetchData starts a fetch; once it has succeeded, the values are activated and then
 * ReloadConfig is raised, so that listeners already read the new ones.
 */
#include "services/remote_config_controller.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace game::RemoteConfigController {

namespace {

constexpr double kCacheSeconds = 6 * 60 * 60;

struct State final : Object {
    bool isInit = false;
    Signal<> reloadConfig;
};

RemoteConfigStore& ConfigStore() {
    return *Outside().remoteConfig;
}

bool HasFetched() {
    return ConfigStore().LastFetchStatus() == RemoteConfigStore::FetchStatus::Success;
}

template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
    std::string text = GetConfig(key);
    // from_chars takes neither leading blanks nor a plus sign: " +12 " has to become "12" first.
    // Text of blanks alone ends up empty, as npos + 1 wraps to 0 in the next line.
    text.erase(0, text.find_first_not_of(" +"));
    text.erase(text.find_last_not_of(' ') + 1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12abc", or "1.5" read as an int, gives the default.
    return error == std::errc{} && end == text.data() + text.size() ? value : defaultValue;
}

void FetchComplete() {
    if (!HasFetched()) return;
    ConfigStore().ActivateFetched();
    ReloadConfig()();
}

}  // namespace

int GetIntConfig(std::string_view key, int defaultValue) {
    return GetNumber(key, defaultValue);
}

float GetFloatConfig(std::string_view key, float defaultValue) {
    return GetNumber(key, defaultValue);
}

std::string GetStringConfig(std::string_view key, std::string_view defaultValue) {
    return ConfigStore().Find(key).value_or(std::string(defaultValue));
}

bool GetBoolConfig(std::string_view key, bool defaultValue) {
    std::string text;
    // The letters are unsigned because tolower is undefined for negative values other than EOF.
    for (const unsigned char letter : GetConfig(key)) text += static_cast<char>(std::tolower(letter));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return defaultValue;
}

std::string GetConfig(std::string_view key) {
    return GetStringConfig(key, "");
}

void GetConfigLive(std::string_view key, const Callback<const std::string&>& onFetchSuccess,
                   const Callback<>& onFetchError) {
    HasFetched() ? onFetchSuccess(GetConfig(key)) : onFetchError();
}

bool ReadJsonConfig(std::string_view key, const std::type_info& type,
                    const std::function<void(const nlohmann::json&)>& read) {
    const std::string text = GetConfig(key);
    if (text.empty()) return false;
    // The try covers `read` as well, so valid JSON of the wrong shape is also logged and answered
    // with false.
    try {
        read(nlohmann::json::parse(text));
        return true;
    } catch (const std::exception& error) {
        Log::Error("GetJsonConfig {} , key {}, exception: {}", type.name(), key, error.what());
        return false;
    }
}

void RemoteConfigSdkInit(const RemoteConfigStore::Values& defaults) {
    if (!std::exchange(RunState<State>().isInit, true)) ConfigStore().SetDefaults(defaults);
}

void FetchData() {
    ConfigStore().Fetch(kCacheSeconds, {RunState<State>(), FetchComplete});
}

Signal<>& ReloadConfig() {
    return RunState<State>().reloadConfig;
}

}  // namespace game::RemoteConfigController
