#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/prelude.h"

namespace game {

class AdService;
class StoreService;

class Network {
public:
    virtual ~Network() = default;
    virtual bool IsReachable() const = 0;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// Answers whether the service can be used.
    virtual void CheckDependencies(Callback<bool> answer) = 0;
    /// An event without a parameter has an empty name for it.
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    /// Waits until every event logged so far has been handed on. The app does so as it quits.
    virtual void Flush() {}
};

class PushService {
public:
    virtual ~PushService() = default;
    /// `onMessage` is given the sender.
    virtual void Subscribe(Callback<> onToken, Callback<const std::string&> onMessage) = 0;
};

/// Values by key, all held as text. Fetched values count once they are activated.
class RemoteConfigStore {
public:
    enum class FetchStatus { Pending, Success, Failure };
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~RemoteConfigStore() = default;
    virtual std::optional<std::string> Find(std::string_view key) = 0;
    virtual void SetDefaults(const Values& defaults) = 0;
    /// What was fetched less than `cacheSeconds` ago is not fetched again.
    virtual void Fetch(double cacheSeconds, Callback<> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual void ActivateFetched() = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    /// `onGameShown` is told when the service covers the game and when it gives it back.
    virtual void Init(Callback<> done, Callback<bool> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

/// Everything outside the game that it talks to. These start as the local services; point one elsewhere before the game
/// controller's first frame to use another.
struct OutsideServices {
    OutsideServices();

    Network* network;
    AdService* ads;
    StoreService* store;
    AnalyticsService* analytics;
    PushService* push;
    RemoteConfigStore* remoteConfig;
    SocialService* social;
};

OutsideServices& Outside();

}  // namespace game
