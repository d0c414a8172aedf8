#pragma once

#include "app/prelude.h"

namespace game {

/// The home page's button that gives a random reward for a video. It then rests for two minutes, and looks at the
/// clock again only when the scene next starts.
class ButtonVideoRewardHome final : public Component {
public:
    Ref<Button> button;
    /// Without it the button never rests.
    Ref<GreyOut> effButton;

    void RefreshUI();
    void OnClickButton();
    void CalculateReward();

    void FirstFrame() override;
};

}  // namespace game
