#pragma once

#include <map>

#include "services/local/event_file.h"
#include "services/local/local_ads.h"
#include "services/local/local_store.h"
#include "services/outside_services.h"

namespace game {

class LocalNetwork final : public Network {
public:
    bool reachable = true;

    bool IsReachable() const override { return reachable; }
};

/// Appends one line of JSON an event to a file in the data folder, off the frame. A full file replaces the one full
/// file before it.
class LocalAnalytics final : public LocalService, public AnalyticsService {
public:
    static constexpr std::string_view kFile = "analytics.jsonl", kOlderFile = "analytics.1.jsonl";
    static constexpr std::size_t kLargestFile = 256 * 1024;

    void CheckDependencies(Callback<bool> answer) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void Flush() override;

private:
    /// Says once that a file does not take the events, which are lost.
    void TellNotices();

    EventFile file_{kLargestFile};
};

/// Registers the device. Nobody ever writes to it.
class LocalPush final : public LocalService, public PushService {
public:
    void Subscribe(Callback<> onToken, Callback<const std::string&> onMessage) override;
};

/// The members of a JSON object in the data folder, if there is one. It is read on first use, and again by a fetch.
class LocalRemoteConfig final : public LocalService, public RemoteConfigStore {
public:
    static constexpr std::string_view kFile = "remote-config.json";

    std::optional<std::string> Find(std::string_view key) override;
    void SetDefaults(const Values& defaults) override { defaults_ = {defaults.begin(), defaults.end()}; }
    void Fetch(double cacheSeconds, Callback<> done) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void ActivateFetched() override;

private:
    using ValueMap = std::map<std::string, std::string, std::less<>>;

    /// Nothing for a file that cannot be understood.
    static std::optional<ValueMap> ReadValues();

    ValueMap defaults_;
    std::optional<ValueMap> active_, fetched_;
    FetchStatus status_ = FetchStatus::Pending;
    double fetchedAt_ = 0;
};

/// Starts, counts the app's activations, and never covers the game.
class LocalSocial final : public LocalService, public SocialService {
public:
    int activations = 0;

    bool IsInitialized() const override { return initialized_; }
    void Init(Callback<> done, Callback<bool> onGameShown) override;
    void ActivateApp() override { ++activations; }

private:
    bool initialized_ = false;
};

/// The services that ship with the game. None of them opens a socket.
struct LocalServices {
    LocalNetwork network;
    LocalAds ads;
    LocalStore store;
    LocalAnalytics analytics;
    LocalPush push;
    LocalRemoteConfig remoteConfig;
    LocalSocial social;
};

inline LocalServices& Local() {
    return RunState<LocalServices>();
}

}  // namespace game
