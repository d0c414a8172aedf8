/*
 * Runs the components' hooks from one list per tick, and destroys nodes and components in batches.
 * List puts a component on the lists it wants, and Run calls those still running and drops the
 * rest. Doom only queues a node or component; DestroyDoomed later calls the Destroyed hooks, tells
 * the watcher and takes the doomed out of the tree.
 */
#include "engine/core/scene_tree.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/tree_watcher.h"

namespace engine {

SceneTree::SceneTree() : root_(std::make_unique<Node>("")) {
    root_->active_ = true;
    kept_ = &root_->AddChild("");
    scene_ = &root_->AddChild("");
}

// A tick is a single bit, and its position is the index: value 4 has two trailing zeros and so
// picks lists_[2].
std::vector<Ref<Component>>& SceneTree::ListFor(Component::Tick tick) {
    return lists_[std::countr_zero<unsigned>(tick)];
}

void SceneTree::List(Component& component) {
    for (const auto tick : {Component::kFirstFrame, Component::kFixedStep, Component::kFrame, Component::kLateFrame}) {
        // Wanted and not yet listed, so a second call adds no duplicate: wanted 0110 and listed
        // 0010 leave only 0100.
        if (component.wantedTicks_ & ~component.listedTicks_ & tick) ListFor(tick).emplace_back(component);
    }
    component.listedTicks_ |= component.wantedTicks_;
}

void SceneTree::RunFirstFrames() {
    // What these hooks enable joins the list, and so starts in this frame too.
    auto& list = ListFor(Component::kFirstFrame);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].get();
        if (!component) continue;
        // Cleared even when the component has stopped: it still wants its first frame, and List
        // can put it here again.
        component->listedTicks_ &= ~Component::kFirstFrame;
        if (!component->running_) continue;
        component->wantedTicks_ &= ~Component::kFirstFrame;
        component->Call("FirstFrame", &Component::FirstFrame);
    }
    list.clear();
}

void SceneTree::Run(Component::Tick tick, const char* hookName, void (Component::*hook)()) {
    auto& list = ListFor(tick);
    // Most of the hooks are short, and would otherwise wait for their components one after another.
    for (const auto& component : list) PrefetchObject(component.address(), 2 * kCacheLine);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].get();
        if (!component || !component->running_) continue;
        // What appears in the middle of a frame is still laid out and posed before it is drawn.
        const bool hasStarted = !(component->wantedTicks_ & Component::kFirstFrame);
        if (hasStarted || tick == Component::kLateFrame) component->Call(hookName, hook);
    }
    // Left until now, as erasing inside the loop would shift entries past the index. Clearing the
    // bit lets List add the component again.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (component && component->running_) return false;
        if (component) component->listedTicks_ &= ~tick;
        return true;
    });
}

void SceneTree::Broadcast(const char* hookName, const std::function<void(Component&)>& call) const {
    for (Component* component : root_->GetAllInChildren<Component>()) {
        if (component->node().IsActive()) Guarded(hookName, [&] { call(*component); });
    }
}

void SceneTree::DestroyDoomed() {
    // A Destroyed hook may doom more, which lands in the emptied queues and is taken in another
    // round.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        const auto nodes = std::exchange(doomedNodes_, {});
        const auto removed = std::exchange(doomedComponents_, {});

        for (const auto& node : nodes) {
            if (!node) continue;
            node->dormant_ = true;
            node->RefreshActive();
        }

        std::vector<Component*> leaving;
        for (const auto& component : removed) leaving.push_back(component.get());
        for (const auto& node : nodes) {
            if (node) node->Collect(leaving);
        }
        for (Component* component : leaving) {
            // A component can be here twice, doomed itself and on a doomed node; the flag lets it
            // through once, and not at all if it was never created.
            if (!component || !std::exchange(component->created_, false)) continue;
            component->Call("Destroyed", &Component::Destroyed);
        }

        for (const auto& component : removed) {
            if (component) component->node().Erase(*component);
        }
        for (const auto& node : nodes) {
            if (!node) continue;
            TreeWatcher::Notify([&](TreeWatcher& watcher) {
                watcher.Leaving(*node);
                watcher.Destroying(*node);
            });
            node->Detach();
        }
    }
}

void SceneTree::Empty(Node& branch) {
    // Repeated until none is left, since a hook may add children while the others are destroyed.
    while (!branch.children().empty()) {
        for (const auto& child : branch.children()) Doom(*child);
        DestroyDoomed();
    }
}

void SceneTree::Build(Node& node, const Template& what) {
    node.dormant_ = true;
    node.RefreshActive();
    Guarded(what.name, [&] { what.build(node); });
    node.dormant_ = false;
    node.RefreshActive();
}

}  // namespace engine
