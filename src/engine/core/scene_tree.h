#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// Owns the nodes, runs the per-frame hooks and frees what was destroyed. The game goes through Node and Scenes.
class SceneTree final {
public:
    SceneTree();

    Node& root() const { return *root_; }
    Node& kept() const { return *kept_; }
    Node& scene() const { return *scene_; }

    /// Puts a running component on the lists of the hooks that it wants.
    void List(Component& component);
    void RunFirstFrames();
    void RunFixedSteps() { Run(Component::kFixedStep, "FixedStep", &Component::FixedStep); }
    void RunFrames() { Run(Component::kFrame, "Frame", &Component::Frame); }
    void RunLateFrames() { Run(Component::kLateFrame, "LateFrame", &Component::LateFrame); }
    /// Calls every component on an active node.
    void Broadcast(const char* hookName, const std::function<void(Component&)>& call) const;

    void Doom(Node& node) { doomedNodes_.emplace_back(node); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyDoomed();

    /// Destroys all that hangs under `branch`, now.
    void Empty(Node& branch);
    /// Builds a template into an existing node, and only then runs the hooks.
    static void Build(Node& node, const Template& what);

private:
    std::vector<Ref<Component>>& ListFor(Component::Tick tick);
    void Run(Component::Tick tick, const char* hookName, void (Component::*hook)());

    std::unique_ptr<Node> root_;
    Node *kept_, *scene_;
    std::array<std::vector<Ref<Component>>, 4> lists_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
