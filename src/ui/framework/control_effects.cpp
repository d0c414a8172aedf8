/*
 * Gives a button its click sound with a dip and a bounce, and swaps an image between two pictures
 * as its toggle changes.
 */
#include "ui/framework/control_effects.h"

#include "app/library/exception_log.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "sound/sound_controller.h"

namespace game {

namespace {

constexpr float kDip = 0.06f, kDipSeconds = 0.03f, kBounce = 0.1f, kBounceSeconds = 0.15f;

}  // namespace

void UIButtonEffect::Created() {
    // Taken once, so each restore returns to this scale even when a tween was cut short.
    defaultScale_ = node().scale;
    try {
        if (!button) button = node().Require<Button>();
    } catch (const std::exception& error) {
        // Without a button nothing is hooked up and the node stays as it is.
        return Utils::Log(error);
    }
    button->onClick.Add(*this, &UIButtonEffect::OnClick_Button);
    button->onPress.Add(*this, [this] { ScaleTo(node(), node().scale - kDip, kDipSeconds); });
    button->onRelease.Add(*this, &UIButtonEffect::RestoreScale);
}

void UIButtonEffect::OnClick_Button() {
    Sounds().PlaySound(Constant::Click);
    if (hasEffect) PunchScale(node(), Vec2{kBounce}, kBounceSeconds).OnComplete(*this, [this] { RestoreScale(); });
}

void UIButtonEffect::RestoreScale() {
    KillTweens(node());
    node().scale = defaultScale_;
}

void ToggleSpriteSwap::FirstFrame() {
    Value().Add(*this, &ToggleSpriteSwap::UpdateValue);
    // The picture is set once by hand, to match the state the toggle already has.
    UpdateValue(OwnToggle().IsOn());
}

void ToggleSpriteSwap::SetIsOn(bool value) {
    // Set here as well, because UpdateValue leaves isOn_ alone when there is no image.
    isOn_ = value;
    OwnToggle().SetOn(value);
}

Signal<bool>& ToggleSpriteSwap::Value() {
    return OwnToggle().onValueChanged;
}

void ToggleSpriteSwap::UpdateValue(bool value) {
    if (!targetImage) return;
    isOn_ = value;
    targetImage->SetPicture(value ? onSprite : offSprite);
}

Toggle& ToggleSpriteSwap::OwnToggle() {
    // Looked up on first use, so that SetIsOn and Value also work before FirstFrame.
    if (!toggle) toggle = node().Require<Toggle>();
    return toggle;
}

}  // namespace game
