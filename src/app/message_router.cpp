/*
 * Delivers each message to the handlers stored under its type, and finds the router itself through
 * the service factory.
 */
#include "app/message_router.h"

namespace game {

Routine MessageRouter::HandleNewSceneLoaded() {
    co_await NextFrame();
}

void MessageRouter::Raise(const std::type_info& type, const void* message) {
    const auto found = handlers_.find(type);
    if (found == handlers_.end()) return;
    try {
        // Loops over a copy, since a handler may subscribe, unsubscribe or reset the router, which
        // would invalidate iteration over the stored list.
        for (const auto& handler : std::vector(found->second)) handler.call(message);
    } catch (const std::exception& error) {
        ReportFault(fmt::format("Exception while raising message {}: {}", TypeName(type), error.what()));
    }
}

MessageRouter& GameUtils::Router() {
    const auto router = ServiceFactory::Instance().Resolve<MessageRouter>();
    if (!router) throw std::logic_error("the message router is not registered");
    return *router;
}

}  // namespace game
