/*
 * Activates the app with the social service, at once if that already runs and otherwise when its
 * start-up calls back; a failed start is only logged.
 */
#include "services/social_mgr.h"

#include "services/outside_services.h"

namespace game {

void SocialMgr::Created() {
    node().KeepAcrossScenes();
    if (Outside().social->IsInitialized()) return InitCallback();
    Outside().social->Init({*this, &SocialMgr::InitCallback}, {*this, &SocialMgr::OnHideGame});
}

void SocialMgr::InitCallback() {
    if (!Outside().social->IsInitialized()) return Log::Info("The social service failed to start");
    Outside().social->ActivateApp();
}

}  // namespace game
