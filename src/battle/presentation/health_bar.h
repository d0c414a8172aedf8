#pragma once

#include "app/prelude.h"

namespace game {

/// The bar over a hurt unit. A second fill lingers behind it, to show what the last hits took.
class HealthBarSlider final : public Component {
public:
    static constexpr float timeSlow = 0.75f;

    Ref<Image> imgSlider, imgSliderSlow;
    /// What is hidden while the unit is unhurt or dead.
    Ref<Node> canvas;

    void Initiate();
    void UpdateParams(float percen);

private:
    Timer catchUp_;
};

/// A bar that is one picture, without the lingering fill.
class HealthBar final : public Component {
public:
    Ref<Image> fill;

    void UpdateParams(float percen);
};

}  // namespace game
