#pragma once

#include <optional>

#include "app/prelude.h"
#include "engine/render/graphic.h"

namespace game {

/// Dims its node's rectangle, except for a window on what is being talked about.
class Shade final : public Graphic {
public:
    /// In the world.
    std::optional<Rect> window;

    void Draw(Painter& painter) const override;
};

}  // namespace game
