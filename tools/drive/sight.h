#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace engine {
class Label;
}

/// What a player can see on the screen now. Lists run from back to front.
namespace drive {

using engine::Vec2;

struct SeenLabel {
    const engine::Label* label;
    std::string text;
    Vec2 centre;
    /// The height of its letters after shrinking to fit, on the canvas. Where a parent is scaled, as in the middle of
    /// a pop, the larger of that height as laid out and as drawn.
    float fontHeight;
};

struct SeenControl {
    engine::Node* node;
    Vec2 centre;
    /// A touch on its centre would reach it.
    bool reachable;
    /// Its whole rectangle on the canvas, clipped or not; as laid out, where a parent is scaled down.
    Vec2 size;
};

/// Not faded out, not clipped away, and not behind something opaque.
std::vector<SeenLabel> VisibleLabels();
std::vector<SeenControl> VisibleControls();
bool IsTextVisible(std::string_view text);

/// Whether the node has the path's last name and, in order though not necessarily adjacent, ancestors with the others.
bool MatchesPath(const engine::Node& node, std::string_view path);

/// The world point that a script's target names, when it is on screen.
std::optional<Vec2> FindTarget(std::string_view target);

}  // namespace drive
