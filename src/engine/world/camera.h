#pragma once

#include "engine/core/node.h"

namespace engine {

/// Keeps its node's position in the middle of the screen. Without one, the screen shows the world's origin.
class Camera final : public Component {
public:
    void Enabled() override;
    void LateFrame() override;
    void Disabled() override;
};

}  // namespace engine
