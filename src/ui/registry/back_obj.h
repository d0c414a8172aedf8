#pragma once

#include "app/prelude.h"

namespace game {

/// Puts its node on the scene's back-key stack while it is open, and closes it with an animation.
class BackObj final : public Component {
public:
    static constexpr std::string_view SHOW_STRING = "Show", HIDE_STRING = "Hide";

    /// An animation of the entry's node.
    struct Clip {
        std::function<void(Node&)> play;
        float seconds = 0;
    };

    /// None by default, like the clips.
    Ref<Button> closeBtn;
    Clip popUpShow, popUpHide;
    /// Each runs once, at the next opening or closing.
    Callback<> delegateOnThisPopUpShow, delegateOnThisPopUpHide;
    /// Runs whenever the closing starts.
    Callback<> actionDoOff;
    bool allowBack = true;
    /// Real time from the start of the closing to the deactivation.
    float timeAnimClose = 0;
    bool isDoOffed = false;

    void DoOff();
    void DoOffNotDelay();
    void ShowStack() { node().SetActive(true); }
    void PlayAnim(std::string_view anim);
    float getHideLenght() const { return popUpHide.seconds; }

    void Enabled() override;
    void Disabled() override;

private:
    Routine CloseAfterAnimation();
};

}  // namespace game
