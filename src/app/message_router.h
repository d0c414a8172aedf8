#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "app/service_factory.h"

namespace game {

/// The bus on which the widgets of a scene tell each other about changes. A message is a small record, and reaches the
/// handlers of exactly its class, at once and in the order they subscribed. A scene's unloading drops them all.
class MessageRouter final : public IMultiSceneSingleton {
public:
    /// `handler` is a lambda or a method of the owner. Adding the same one again for that owner changes nothing.
    template <class Message, class Owner, class Function>
    void AddHandler(Owner& owner, Function handler) {
        auto& handlers = handlers_[typeid(Message)];
        for (const auto& other : handlers) {
            const auto* function = std::any_cast<Function>(&other.function);
            if (!function || !other.call.IsOwnedBy(owner)) continue;
            if constexpr (std::is_member_function_pointer_v<Function>) {
                if (*function != handler) continue;
            }
            return;
        }
        handlers.push_back({handler, {owner, [&owner, handler](const void* message) {
                                          CallWithOwner(owner, handler, *static_cast<const Message*>(message));
                                      }}});
    }

    /// Removes the owner's handlers. A raise that is under way still reaches them.
    template <class Message>
    void RemoveHandler(const Object& owner) {
        std::erase_if(handlers_[typeid(Message)], [&](const auto& handler) { return handler.call.IsOwnedBy(owner); });
    }

    /// A handler that throws ends the raise; the raiser goes on.
    template <class Message>
    void RaiseMessage(const Message& message) {
        Raise(typeid(Message), &message);
    }

    void Reset() { handlers_.clear(); }
    Routine HandleNewSceneLoaded() override;

private:
    struct MessageHandler {
        std::any function;
        Callback<const void*> call;
    };

    void Raise(const std::type_info& type, const void* message);

    std::map<std::type_index, std::vector<MessageHandler>> handlers_;
};

/// The way to the router.
namespace GameUtils {

MessageRouter& Router();

template <class Message, class Owner, class Function>
void AddHandler(Owner& owner, Function handler) {
    Router().AddHandler<Message>(owner, std::move(handler));
}

template <class Message>
void RemoveHandler(const Object& owner) {
    Router().RemoveHandler<Message>(owner);
}

template <class Message>
void RaiseMessage(const Message& message) {
    Router().RaiseMessage(message);
}

/// The messages of one class as a signal, fed until it is dropped or the scene unloads.
template <class Message>
std::shared_ptr<Signal<const Message&>> AsObservable() {
    struct Stream final : Object, Signal<const Message&> {};
    const auto stream = std::make_shared<Stream>();
    AddHandler<Message>(*stream, [&signal = *stream](const Message& message) { signal(message); });
    return stream;
}

}  // namespace GameUtils

}  // namespace game
