#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Node;

/// For a pass over many nodes in which nothing moves, such as finding where every collider is: each node's place in
/// the world is worked out once and kept, and its descendants start from there. What it keeps is trusted only while it
/// lives, so nothing may move, make or free a node, change its rectangle or give it a new parent meanwhile.
class WorldPass final {
public:
    WorldPass();
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    /// The same as node.ToWorld().
    Affine ToWorld(const Node& node) const;

private:
    /// What the passes worked out, which they share, as only the newest is trusted.
    struct Places;

    void Place(const Node& node, Affine& toWorld, Rect& rect) const;

    std::uint64_t id_;
    Places& places_;
};

}  // namespace engine
