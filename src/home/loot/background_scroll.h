#pragma once

#include "app/prelude.h"

namespace game {

/// Slides its node's tiled picture to the left while it is switched on.
class BackgroundScroll final : public Component {
public:
    /// In canvas units a second.
    float speed = 0;

    void PlayScroll(bool isScroll) { isScroll_ = isScroll; }

    void Frame() override;

private:
    bool isScroll_ = false;
};

}  // namespace game
