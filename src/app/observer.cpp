/*
 * Listeners are kept per text key in the order they were added. InvokeEvent calls them at once,
 * while NotifyEvent only queues the event for OnUpdate, which hands it to InvokeEvent when due.
 * Ids come from one counter shared by all keys.
 */
#include "app/observer.h"

namespace game {

ListenerId Observer::Add(std::string_view eventKey, Callback<const std::any&> callback) {
    auto& listeners = dicListeners_[std::string(eventKey)];
    // Listeners whose callback has gone empty are swept out here, when another joins the same key.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.callback; });
    return listeners.emplace_back(Listener{ListenerId{++lastId_}, std::move(callback)}).id;
}

void Observer::RemoveListener(std::string_view eventKey, ListenerId id) {
    const auto found = dicListeners_.find(eventKey);
    if (found == dicListeners_.end()) return;
    std::erase_if(found->second, [id](const Listener& listener) { return listener.id == id; });
}

void Observer::RemoveListener(std::string_view eventKey, const Object& owner) {
    const auto found = dicListeners_.find(eventKey);
    if (found == dicListeners_.end()) return;
    // Searches from the back to find the newest, then removes by id so that the owner's earlier
    // listeners stay.
    const auto last = std::find_if(found->second.rbegin(), found->second.rend(),
                                   [&](const Listener& listener) { return listener.callback.IsOwnedBy(owner); });
    if (last != found->second.rend()) RemoveListener(eventKey, last->id);
}

void Observer::InvokeEvent(std::string_view eventKey, const std::any& eventParam) {
    const auto found = dicListeners_.find(eventKey);
    if (found == dicListeners_.end()) return;
    // Iterates over a copy, because a listener may add or remove listeners while it runs. One
    // removed during the call is still in the copy.
    for (const auto& listener : std::vector(found->second)) listener.callback(eventParam);
}

void Observer::NotifyEvent(std::string_view eventKey, std::any eventParam, NotifyEventOptions eventOptions) {
    queueEvents_.push_back({std::string(eventKey), std::move(eventParam), eventOptions});
}

void Observer::OnUpdate(float deltaTime) {
    // The count is taken before the loop, so events queued by listeners or put back below wait for
    // the next pass.
    for (auto left = queueEvents_.size(); left > 0; --left) {
        NotifyEventData event = std::move(queueEvents_.front());
        queueEvents_.pop_front();
        event.eventUpdateDuration -= deltaTime;
        // Only After_Second looks at the time left. It starts at 1, so passes of 0.25 leave 0.75,
        // 0.5, 0.25 and 0, and the fourth delivers.
        if (event.eventOptions == NotifyEventOptions::After_Second && event.eventUpdateDuration > 0) {
            queueEvents_.push_back(std::move(event));
        } else {
            InvokeEvent(event.eventKey, event.eventParam);
        }
    }
}

}  // namespace game
