#pragma once

#include "app/prelude.h"

namespace game {

/// Starts the social service, and stops game time while that covers the game. It keeps itself across scenes.
class SocialMgr final : public Component {
public:
    void InitCallback();
    void OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

    void Created() override;
};

}  // namespace game
