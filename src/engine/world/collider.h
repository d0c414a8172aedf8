#pragma once

#include <vector>

#include "engine/core/node.h"

namespace engine {

class WorldPass;

/// An upright box in its node's space. In each fixed step, when two boxes begin or cease to overlap, every component
/// on both nodes is told TriggerEntered or TriggerExited. A box that is disabled, deactivated or destroyed leaves the
/// boxes it was in at that moment. Boxes that only touch do not overlap.
class BoxCollider final : public Component {
public:
    Vec2 size{1}, offset{0};
    /// Two boxes meet only when one `senses` a layer that the other is on. Point queries find every box.
    unsigned layers = 1, senses = ~0u;

    BoxCollider() = default;
    explicit BoxCollider(Vec2 boxSize) : size(boxSize) {}

    Rect WorldRect() const;
    Rect WorldRect(const WorldPass& pass) const;

    void Enabled() override;
    void Disabled() override;

private:
    friend class Triggers;

    /// Counts up with each box that is enabled, and is 0 while this one is not running.
    std::uint32_t serial_ = 0;
};

/// The running boxes that hold the point, in the order they were enabled.
std::vector<BoxCollider*> CollidersAt(Vec2 worldPoint);

namespace detail {
void StepTriggers();
}

}  // namespace engine
