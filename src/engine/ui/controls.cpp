/*
 * Turns touches and typed text into the state of controls, shows that state on the nodes they
 * refer to, and raises signals for it. Those nodes are optional, so each is checked before use.
 * Toggle and Slider show their starting state in Created, without a signal, and the setters raise
 * one only for a real change. TextField works by frame instead: while it has the focus, Frame
 * takes in the typing and looks for what ends it.
 */
#include "engine/ui/controls.h"

#include "engine/core/host.h"
#include "engine/core/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {

namespace {

constexpr float kSunkScale = 0.94f;

// In UTF-8 the later bytes of a character look like 10xxxxxx, so of the two bytes of "é", C3 and
// A9, only the first counts.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void Button::Pressed(Vec2) {
    if (face) {
        // The tween still running must end first, or two would pull at the same scale.
        sinking_.Kill();
        sinking_ = ScaleTo(*face, kSunkScale, 0.06f).Unscaled();
    }
    onPress();
}

void Button::Released() {
    if (face) {
        sinking_.Kill();
        sinking_ = ScaleTo(*face, 1, 0.16f).Ease(Ease::OutBack).Unscaled();
    }
    onRelease();
}

void Button::Clicked() {
    onClick();
}

void Button::Disabled() {
    // A tween stopped halfway would leave the face sunk, so it returns to full size at once.
    sinking_.Kill();
    if (face) face->scale = Vec2{1};
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Created() {
    SetOnSilently(on_);
}

void Toggle::Clicked() {
    // Listeners of onValueChanged therefore run before those of onClick.
    SetOn(!on_);
    Button::Clicked();
}

void Slider::SetValue(float value) {
    // NaN differs even from itself, so if kept it would count as a change on every call.
    value = std::isnan(value) ? 0 : Clamp01(value);
    const bool changed = std::exchange(value_, value) != value;
    if (fill) fill->fillAmount = value;
    if (handle) handle->AnchorTo({value, 0.5f});
    if (changed) onValueChanged(value);
}

void Slider::Created() {
    SetValue(value_);
}

void Slider::Pressed(Vec2 point) {
    Dragged(point);
}

bool Slider::Drags(Axis axis) const {
    return axis == Axis::Horizontal;
}

void Slider::Dragged(Vec2 point) {
    const Rect track = node().WorldRect();
    // On a track from 100 to 300, a touch at 150 gives 0.25; one beyond an end is clamped by
    // SetValue.
    SetValue((point.x - track.min.x) / track.size().x);
}

void TextField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void TextField::Show() {
    const bool showsCaret = editing_ && std::fmod(Time::Now(Clock::Real), 1) < 0.5;
    if (label) label->SetText(showsCaret ? text_ + '|' : text_);
    if (placeholder) placeholder->SetActive(text_.empty() && !editing_);
}

void TextField::SetEditing(bool editing) {
    // Also keeps a field without the focus from switching off the text input when it is disabled.
    if (editing == editing_) return;
    editing_ = App().textInput = editing;
    Show();
}

void TextField::Clicked() {
    SetEditing(true);
}

void TextField::Frame() {
    if (!editing_) return;
    for (const char byte : Input::TypedText()) {
        if (digitsOnly && (byte < '0' || byte > '9')) continue;
        // The limit counts characters, not bytes, and is checked only where one starts, so the
        // last one taken is never cut in half.
        if (StartsCharacter(byte) && std::ranges::count_if(text_, StartsCharacter) >= maxLength) break;
        text_ += byte;
    }
    if (Input::KeyPressed(Key::Backspace)) {
        while (!text_.empty() && !StartsCharacter(text_.back())) text_.pop_back();
        if (!text_.empty()) text_.pop_back();
    }
    Show();

    const auto touch = Input::CurrentTouch();
    const bool touchedElsewhere =
        touch && touch->phase == TouchPhase::Began && !node().WorldRect().Contains(touch->position);
    if (!touchedElsewhere && !Input::KeyPressed(Key::Enter)) return;
    SetEditing(false);
    // The listener gets a copy, so it may call SetText without changing the text it is reading.
    onEndEdit(std::string(text_));
}

void TextField::Disabled() {
    SetEditing(false);
}

}  // namespace engine
