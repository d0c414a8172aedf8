/*
 * Registers the message router before the handler that resets it, then sets the app's frame rate
 * and screen behaviour.
 */
#include "app/application_start.h"

#include "app/library/colored_text.h"
#include "app/message_router.h"
#include "engine/core/host.h"

namespace game {

namespace {

void RegisterSceneEvent() {
    ServiceFactory::Instance().RegisterSingleton<MessageRouter>();
    // The handler ignores its string argument, so each unload resets the router and the service
    // factory alike.
    Scenes::Unloaded().Add(Scenes::Root(), [](const std::string&) {
        GameUtils::Router().Reset();
        ServiceFactory::Instance().Reset();
    });
}

void RegisterServices() {
    Log::Info("{}", Utilities::StringColor(Constant::ColorString::yellow, "RegisterServices RegisterServices()"));
    App().frameRate = 60;
    App().keepScreenAwake = true;
}

}  // namespace

void ApplicationStart::OnStartBeforeSceneLoad() {
    RegisterSceneEvent();
    RegisterServices();
}

}  // namespace game
