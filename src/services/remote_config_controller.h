#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/outside_services.h"

/// Values that can be changed without a new build. One that is absent or does not parse gives the caller's default.
namespace game::RemoteConfigController {

int GetIntConfig(std::string_view key, int defaultValue);
float GetFloatConfig(std::string_view key, float defaultValue);
std::string GetStringConfig(std::string_view key, std::string_view defaultValue);
bool GetBoolConfig(std::string_view key, bool defaultValue);
/// Empty when absent.
std::string GetConfig(std::string_view key);
/// Answers by how the last fetch went.
void GetConfigLive(std::string_view key, const Callback<const std::string&>& onFetchSuccess,
                   const Callback<>& onFetchError);

/// Whether the value is JSON that `read` takes without throwing.
bool ReadJsonConfig(std::string_view key, const std::type_info& type,
                    const std::function<void(const nlohmann::json&)>& read);

template <class T>
std::optional<T> GetJsonConfig(std::string_view key) {
    std::optional<T> result;
    ReadJsonConfig(key, typeid(T), [&result](const auto& json) { result = json.template get<T>(); });
    return result;
}

/// Only the first call counts.
void RemoteConfigSdkInit(const RemoteConfigStore::Values& defaults);
void FetchData();
/// Raised when fetched values have taken effect.
Signal<>& ReloadConfig();

}  // namespace game::RemoteConfigController
