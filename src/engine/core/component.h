#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"

namespace engine {

class BoxCollider;
class Node;
class SpawnPool;

/// What a component means to the walk that draws the tree, which has no time to ask for types.
enum class StageRole : std::uint8_t { None, Graphic, Canvas, CanvasGroup, Clip, GreyOut };

constexpr unsigned RoleBit(StageRole role) {
    return 1u << static_cast<unsigned>(role);
}

/// A piece of behaviour on a node. Make one with Node::Add and override the hooks it needs; node() is not yet there
/// in its constructor. An exception that escapes a hook is reported as a fault.
class Component : public Object {
public:
    Component() = default;

    Node& node() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the tree.
    bool IsRunning() const { return running_; }

    /// Takes the component off its node: it is disabled and no longer found, and it is freed at the end of the frame.
    void Remove();
    bool IsRemoved() const { return removed_; }

    /// Runs the routine up to its first wait. It ends when the node is deactivated, and on an inactive node it does
    /// not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the node is first active, whether or not the component is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, at the start of the first frame in which the component is running.
    virtual void FirstFrame() {}
    virtual void FixedStep() {}
    virtual void Frame() {}
    /// After the frame's routines and tweens: for what follows other things, such as skeletons and layouts.
    virtual void LateFrame() {}
    virtual void Disabled() {}
    /// Only after Created. Everything that is destroyed in the same frame can still be reached.
    virtual void Destroyed() {}

    /// A collider on this node began or ceased to overlap `other`.
    virtual void TriggerEntered(BoxCollider& /*other*/) {}
    virtual void TriggerExited(BoxCollider& /*other*/) {}

    /// The instance that this component is part of left its pool, or is about to go back.
    virtual void Spawned(SpawnPool& /*pool*/) {}
    virtual void Despawned() {}

    virtual void AppPaused(bool /*paused*/) {}
    virtual void AppFocused(bool /*focused*/) {}
    virtual void AppQuitting() {}

    StageRole stageRole() const { return removed_ ? StageRole::None : stageRole_; }
    /// The role it was made with, removed or not: what its node counts until it is taken off at the end of the frame.
    StageRole madeRole() const { return stageRole_; }

protected:
    explicit Component(StageRole role) : stageRole_(role) {}

private:
    friend class Node;
    friend class SceneTree;

    /// The per-frame hooks, as bits.
    enum Tick : unsigned { kFirstFrame = 1, kFixedStep = 2, kFrame = 4, kLateFrame = 8 };

    void Sync();
    void Call(const char* hookName, void (Component::*hook)());

    // What the walk over the tree reads comes first, to share a cache line with the object's header.
    Node* node_ = nullptr;
    StageRole stageRole_ = StageRole::None;
    bool enabled_ = true, created_ = false, running_ = false, removed_ = false;
    unsigned wantedTicks_ = kFirstFrame, listedTicks_ = 0;
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
