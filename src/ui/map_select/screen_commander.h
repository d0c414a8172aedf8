#pragma once

#include "ui/registry/screen_manager.h"

namespace game {

/// Shows the exarch's attack, hit points and cooldown.
class ScreenCommander final : public ScreenBase {
public:
    Ref<Label> txtAtk, txtHp, txtCountdown;

    void OnInit() override;
};

}  // namespace game
