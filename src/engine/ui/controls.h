#pragma once

#include <string>

#include "engine/async/tween.h"
#include "engine/core/signal.h"
#include "engine/ui/touch.h"

namespace engine {

class Image;
class Label;

/// Answers a tap on its node's rectangle.
class Button : public TouchTarget {
public:
    Signal<> onClick, onPress, onRelease;
    /// Sinks a little while the button is held. None by default.
    Ref<Node> face;

    void Pressed(Vec2 point) override;
    void Released() override;
    void Clicked() override;
    void Disabled() override;

private:
    Tween sinking_;
};

/// A button that is on or off, and shows one of two nodes for it.
class Toggle final : public Button {
public:
    Signal<bool> onValueChanged;
    Ref<Node> whenOn, whenOff;

    bool IsOn() const { return on_; }
    /// Raises onValueChanged when that changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void Created() override;
    void Clicked() override;

private:
    bool on_ = false;
};

/// A value from 0 to 1, shown by a filled image and an optional handle. Unless interactable, it is a progress bar.
class Slider final : public TouchTarget {
public:
    Signal<float> onValueChanged;
    Ref<Image> fill;
    Ref<Node> handle;

    float value() const { return value_; }
    /// Clamps the value, and raises onValueChanged when it changes.
    void SetValue(float value);

    void Created() override;
    void Pressed(Vec2 point) override;
    bool Drags(Axis axis) const override;
    void Dragged(Vec2 point) override;

private:
    float value_ = 0;
};

/// One line of typed text. A tap gives it the focus; Enter or a touch elsewhere ends the editing.
class TextField final : public TouchTarget {
public:
    Signal<const std::string&> onEndEdit;
    Ref<Label> label;
    /// Shown while the field is empty. None by default.
    Ref<Node> placeholder;
    int maxLength = 32;
    bool digitsOnly = false;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    void Clicked() override;
    void Frame() override;
    void Disabled() override;

private:
    void Show();
    void SetEditing(bool editing);

    std::string text_;
    bool editing_ = false;
};

}  // namespace engine
