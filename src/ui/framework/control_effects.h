#pragma once

#include <string>

#include "app/prelude.h"

namespace game {

/// Gives a button a click sound, a dip while it is held and a bounce when it is clicked.
class UIButtonEffect final : public Component {
public:
    /// The node's own when not set.
    Ref<Button> button;
    bool hasEffect = true;

    void OnClick_Button();

    void Created() override;

private:
    void RestoreScale();

    Vec2 defaultScale_{1};
};

/// Shows a toggle's state by swapping an image between two pictures.
class ToggleSpriteSwap final : public Component {
public:
    Ref<Image> targetImage;
    std::string onSprite, offSprite;
    /// The node's own when not set.
    Ref<Toggle> toggle;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    Signal<bool>& Value();
    void UpdateValue(bool value);

    void FirstFrame() override;

private:
    Toggle& OwnToggle();

    bool isOn_ = false;
};

}  // namespace game
