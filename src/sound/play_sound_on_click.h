#pragma once

#include <optional>

#include "app/prelude.h"

namespace game {

/// Gives a button or a toggle its click sound, and a small bounce.
class PlaySoundOnClick final : public Component {
public:
    /// The node's own button when neither is set. It clicks when it is tapped.
    Ref<Button> button;
    /// When set, the click comes with each change of its value instead, whatever changed it.
    Ref<Toggle> toggle;
    bool hasEffect = true;
    /// What sinks and bounces; the node itself when not set.
    Ref<Node> transScaler;

    void OnClick_Button();

    void Created() override;

private:
    void OnPointerDown();
    void OnPointerUp();

    /// Held for as long as the finger is down.
    std::optional<Vec2> defaultScale_;
    Tween bounce_;
};

}  // namespace game
