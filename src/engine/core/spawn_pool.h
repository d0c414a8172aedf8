#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// Hands out instances of templates and takes them back for reuse. Waiting instances rest, inactive, under the pool's
/// node. An instance that is destroyed, with its scene for example, is simply forgotten.
class SpawnPool final : public Component {
public:
    /// Places an instance under `parent` (or the pool's node), with its root laid out as its template left it, or at
    /// `worldPosition`. Then it is activated and each of its components is told Spawned.
    Node& Spawn(const Template& what, Node* parent = nullptr);
    Node& Spawn(const Template& what, Node* parent, Vec2 worldPosition);
    /// Builds an instance to wait in the pool, unless one waits already, so that the next Spawn need not build it.
    /// None of its hooks runs before it is spawned.
    void Prepare(const Template& what);

    /// Tells the components Despawned, ends the instance's routines, timers and tweens, and puts it away. Anything
    /// that is not out of this pool is left alone.
    void Despawn(Node& instance);
    /// The same after that much game time, unless the instance has come back by then.
    void Despawn(Node& instance, float delay);
    void DespawnAll();
    bool IsSpawned(const Node& instance) const;

private:
    class Member;

    Node& WaitingRoom();
    Node& Build(const Template& what, Node& home);
    Node& Take(const Template& what, Node* parent);
    Node& Activate(Node& instance);

    std::map<std::string, std::vector<Ref<Node>>> waiting_;
    std::vector<Ref<Node>> spawned_;
    Ref<Node> waitingRoom_;
};

}  // namespace engine
