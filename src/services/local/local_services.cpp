/*
 * Answers on this machine for analytics, push, remote settings and the social service. Callbacks
 * are answered through Later, so callers hear after their call has returned. Settings move in
 * steps: Fetch reads the file into fetched_, ActivateFetched puts that in use, and Find looks
 * there before the defaults.
 */
#include "services/local/local_services.h"

#include <nlohmann/json.hpp>

#include "engine/storage/date_time.h"
#include "engine/storage/files.h"

namespace game {

using Json = nlohmann::json;

void LocalAnalytics::CheckDependencies(Callback<bool> answer) {
    Later([answer] { answer(true); });
}

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Json event{{"event", name}, {"time", DateTime::UtcNow().ToIso()}};
    if (!parameter.empty()) event["parameters"][std::string(parameter)] = value;
    // Without an indent, and with line breaks in values escaped, each event stays on one line.
    // Bytes that are not UTF-8 are replaced, where dump would otherwise throw.
    file_.Add(DataPath(kFile), DataPath(kOlderFile), event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    TellNotices();
}

void LocalAnalytics::Flush() {
    file_.Flush();
    // Only after the flush are the notices of the last lines there to be told.
    TellNotices();
}

void LocalAnalytics::TellNotices() {
    for (const std::string& notice : file_.TakeNotices()) Log::Warning("{}", notice);
}

void LocalPush::Subscribe(Callback<> onToken, Callback<const std::string&> /*onMessage*/) {
    Later([onToken] { onToken(); });
}

std::optional<LocalRemoteConfig::ValueMap> LocalRemoteConfig::ReadValues() {
    try {
        const Json file = Json::parse(ReadFile(DataPath(kFile)).value_or("{}"));
        ValueMap values;
        // This throws when the file holds something other than an object, such as a list, and so
        // leads to the warning below.
        for (const auto& [key, value] : file.get_ref<const Json::object_t&>()) {
            // A string is kept without its quotes and other values as their JSON text: 5 becomes
            // "5".
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return values;
    } catch (const std::exception& error) {
        Log::Warning("{} is ignored: {}", kFile, error.what());
        return std::nullopt;
    }
}

std::optional<std::string> LocalRemoteConfig::Find(std::string_view key) {
    // A file that cannot be understood counts as empty here, so it is not read again at each call.
    if (!active_) active_ = ReadValues().value_or(ValueMap{});
    for (const ValueMap* values : {&*active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::nullopt;
}

void LocalRemoteConfig::Fetch(double cacheSeconds, Callback<> done) {
    // Only a success is cached. Fetched at 100 with 60 seconds to keep, it is reused at 159 and
    // read again at 160.
    if (status_ == FetchStatus::Success && Time::Now(Clock::Real) < fetchedAt_ + cacheSeconds) {
        return Later([done] { done(); });
    }
    status_ = FetchStatus::Pending;
    Later([this, done] {
        // A failed fetch leaves nothing to activate, so the values in use stay. The callback still
        // comes, and LastFetchStatus tells the outcome.
        fetched_ = Outside().network->IsReachable() ? ReadValues() : std::nullopt;
        fetchedAt_ = Time::Now(Clock::Real);
        status_ = fetched_ ? FetchStatus::Success : FetchStatus::Failure;
        done();
    });
}

void LocalRemoteConfig::ActivateFetched() {
    if (fetched_) active_ = fetched_;
}

void LocalSocial::Init(Callback<> done, Callback<bool> /*onGameShown*/) {
    Later([this, done] {
        // Set before the callback, so that it already finds the service initialized.
        initialized_ = true;
        done();
    });
}

}  // namespace game
