#pragma once

#include "app/prelude.h"

namespace game {

/// The home page's buttons to the line-up and the heroes, which the home tutorial points at in turn.
class UIHomeScreen final : public Component {
public:
    Ref<Button> buttonHero, buttonEditTeam;

    void OnClick_HeroManager();
    void OnClick_EditTeam();
    void OnClick_Setting();

    void FirstFrame() override;

private:
    Routine OfferAt(int step, Ref<Button> button);
};

}  // namespace game
