/*
 * Plays the click sound for a button or toggle and moves a node's scale with the finger: a press
 * saves the scale and shrinks the node, a release puts the saved scale back, and a click adds a
 * bounce.
 */
#include "sound/play_sound_on_click.h"

#include "engine/ui/controls.h"
#include "sound/sound_controller.h"

namespace game {

namespace {

constexpr float kSinkAmount = 0.06f, kSinkSeconds = 0.03f;
constexpr float kBounceAmount = 0.1f, kBounceSeconds = 0.15f;

}  // namespace

void PlaySoundOnClick::Created() {
    if (!transScaler) transScaler = node();
    if (!button) button = toggle ? toggle.get() : node().Get<Button>();
    if (!button) return;

    button->onPress.Add(*this, &PlaySoundOnClick::OnPointerDown);
    button->onRelease.Add(*this, &PlaySoundOnClick::OnPointerUp);
    if (toggle) {
        // The new value is ignored, so switching on and switching off sound alike.
        toggle->onValueChanged.Add(*this, [this](bool) { OnClick_Button(); });
    } else {
        button->onClick.Add(*this, &PlaySoundOnClick::OnClick_Button);
    }
}

void PlaySoundOnClick::OnClick_Button() {
    Sounds().PlaySound(Constant::Click);
    if (hasEffect && transScaler) bounce_ = PunchScale(transScaler, Vec2{kBounceAmount}, kBounceSeconds, 1).Unscaled();
}

void PlaySoundOnClick::OnPointerDown() {
    if (!hasEffect || !transScaler) return;
    // A bounce still running is finished first, or the scale saved below would be one from the
    // middle of it.
    bounce_.Complete();
    // A button moves its face by itself, and this effect takes the place of that.
    KillTweens(*transScaler);
    defaultScale_ = transScaler->scale;
    // A scale of 1 sinks to 0.94.
    ScaleTo(transScaler, *defaultScale_ - kSinkAmount, kSinkSeconds).Unscaled();
}

void PlaySoundOnClick::OnPointerUp() {
    // Taking the value out makes a release without a recorded press do nothing.
    const auto restingScale = std::exchange(defaultScale_, std::nullopt);
    if (!restingScale || !transScaler) return;
    KillTweens(*transScaler);
    transScaler->scale = *restingScale;
}

}  // namespace game
