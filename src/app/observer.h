#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>

#include "app/singleton.h"

namespace game {

namespace ObserverKey {

// The saved state; the payload is a CurrencyEventData.
inline constexpr const char* ADD_CURRENCY = "ADD_CURRENCY";
inline constexpr const char* REMOVE_CURRENCY = "REMOVE_CURRENCY";
inline constexpr const char* SET_CURRENCY = "SET_CURRENCY";

// The payload is a CharacterType.
inline constexpr const char* ADD_EXP = "ADD_EXP";
inline constexpr const char* UNLOCK_SOLIDER = "UNLOCK_SOLIDER";
inline constexpr const char* UPGRADE_SOLIDER_LEVEL = "UPGRADE_SOLIDER_LEVEL";

// The payload is an int: the new level, the stage, the wave, the food or the hit points.
inline constexpr const char* UPGRADE_PLAYER_LEVEL = "UPGRADE_PLAYER_LEVEL";
inline constexpr const char* STAGE_START = "STAGE_START";
inline constexpr const char* STAGE_SUCCESS = "STAGE_SUCCESS";
inline constexpr const char* STAGE_FAIL = "STAGE_FAIL";
inline constexpr const char* WAVE_START = "WAVE_START";
inline constexpr const char* WAVE_COMPLETE = "WAVE_COMPLETE";
inline constexpr const char* STAMINA_INIT = "STAMINA_INIT";
inline constexpr const char* STAMINA_ADD = "STAMINA_ADD";
inline constexpr const char* STAMINA_REMOVE = "STAMINA_REMOVE";
inline constexpr const char* UPDATE_HP_EXARCH = "UPDATE_HP_EXARCH";

// The payload is a Ref to the Solider, the Tile or the Exarch.
inline constexpr const char* BUY_SOLIDER = "BUY_SOLIDER";
inline constexpr const char* BUILD_GROUND = "BUILD_GROUND";
inline constexpr const char* SELECT_EXARCH = "SELECT_EXARCH";

// No payload.
inline constexpr const char* MERGE_SOLIDER = "MERGE_SOLIDER";
inline constexpr const char* SOLIDER_DAILY_SHOP_DATA_CHANGE = "SOLIDER_DAILY_SHOP_DATA_CHANGE";
inline constexpr const char* TUTORIAL = "TUTORIAL";
inline constexpr const char* STRONG_HARMONY_UPDATE = "STRONG_HARMONY_UPDATE";

}  // namespace ObserverKey

enum class NotifyEventOptions { Immediate, Next_Update, After_Second };

/// The bus for changes of the saved state and events of the battle, keyed by text. It lives for the whole run; a
/// listener stays until it is removed or its owner is destroyed.
class Observer final : public Singleton<Observer> {
public:
    /// For a listener that ignores the payload: a lambda, or a method of the owner.
    template <class Owner, class Function>
    ListenerId AddListener(std::string_view eventKey, Owner& owner, Function function) {
        return Add(eventKey, {owner, [call = Callback<>(owner, std::move(function))](const std::any&) { call(); }});
    }
    /// For a listener that takes the payload: `AddListener<int>(key, *this, [this](int wave) { ... })`.
    template <class Payload, class Owner, class Function>
    ListenerId AddListener(std::string_view eventKey, Owner& owner, Function function) {
        return Add(eventKey, {owner, [&owner, function](const std::any& payload) {
                                  CallWithOwner(owner, function, std::any_cast<const Payload&>(payload));
                              }});
    }

    void RemoveListener(std::string_view eventKey, ListenerId id);
    /// Removes the last listener that `owner` added for the key.
    void RemoveListener(std::string_view eventKey, const Object& owner);

    /// Calls the listeners now, as they stood when the call began. A listener's exception reaches the caller.
    void InvokeEvent(std::string_view eventKey, const std::any& eventParam = {});
    /// Queues the event for the bus's next pass, or for the first pass after a second of game time.
    void NotifyEvent(std::string_view eventKey, std::any eventParam = {},
                     NotifyEventOptions eventOptions = NotifyEventOptions::Next_Update);

    void OnUpdate(float deltaTime);
    void Frame() override { OnUpdate(Time::Delta()); }

private:
    struct Listener {
        ListenerId id;
        Callback<const std::any&> callback;
    };

    struct NotifyEventData {
        std::string eventKey;
        std::any eventParam;
        NotifyEventOptions eventOptions;
        float eventUpdateDuration = 1;
    };

    ListenerId Add(std::string_view eventKey, Callback<const std::any&> callback);

    std::map<std::string, std::vector<Listener>, std::less<>> dicListeners_;
    std::deque<NotifyEventData> queueEvents_;
    std::uint64_t lastId_ = 0;
};

}  // namespace game
