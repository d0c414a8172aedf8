#include "engine/render/drawn_tree.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/core/scenes.h"

namespace engine {

namespace {

unsigned StagedBit(std::size_t index) {
    return 1u << std::min<std::size_t>(index, DrawnTree::kLastStagedBit);
}

}  // namespace

DrawnTree& DrawnTree::Running() {
    return RunState<DrawnTree>();
}

DrawnTree::DrawnTree() {
    Learn(Scenes::Root());
    Listen(this);
}

DrawnTree::~DrawnTree() {
    if (Current() == this) Listen(nullptr);
}

DrawnTree::Drawn DrawnTree::Root() {
    MakeRoom();
    // What is made here may mark nothing stale, but it may learn nodes that were never heard of, which join the queue.
    for (std::size_t i = 0; i < stale_.size(); ++i) {
        Entry& entry = bySlot_[stale_[i]];
        entry.stale = false;
        if (detail::IsAlive({stale_[i], entry.generation})) ListDrawnChildren(entry);
    }
    stale_.clear();
    return Of(Scenes::Root());
}

void DrawnTree::Added(const Node& child) {
    At(child);
    MarkParentStale(child);
}

void DrawnTree::Leaving(const Node& node) {
    CountGraphics(node.parent(), -At(node).graphicsBelow);
}

void DrawnTree::Destroying(const Node& node) {
    Forget(node);
}

void DrawnTree::Joined(const Node& node) {
    MarkParentStale(node);
    CountGraphics(node.parent(), At(node).graphicsBelow);
}

void DrawnTree::ChildrenChanged(const Node& parent) {
    MarkStale(parent);
}

void DrawnTree::ActiveChanged(const Node& node) {
    MarkParentStale(node);
}

void DrawnTree::ComponentAdded(const Node& node, const Component& component) {
    // A node that was never heard of is learnt with the component on it.
    if (!Knows(node)) return void(Learn(node));
    const StageRole role = component.madeRole();
    if (role == StageRole::None) return;
    Entry& entry = At(node);
    entry.roles |= RoleBit(role);
    entry.staged |= StagedBit(node.components().size() - 1);
    MarkParentStale(node);
    if (role == StageRole::Graphic) CountGraphics(&node, 1);
}

void DrawnTree::ComponentErased(const Node& node, StageRole role) {
    if (!Knows(node)) return void(Learn(node));
    FindRoles(node, At(node));
    MarkParentStale(node);
    if (role == StageRole::Graphic) CountGraphics(&node, -1);
}

DrawnTree::Entry& DrawnTree::Learn(const Node& node) {
    int graphics = 0;
    for (const auto& child : node.children()) graphics += Learn(*child).graphicsBelow;

    const detail::Identity identity = node.identity();
    if (identity.slot >= bySlot_.size()) MakeRoom();
    Entry& entry = bySlot_[identity.slot];
    entry.node = &node;
    entry.generation = identity.generation;
    entry.drawnChildren.clear();
    FindRoles(node, entry);
    for (const auto& component : node.components()) graphics += component->madeRole() == StageRole::Graphic;
    entry.graphicsBelow = graphics;
    // One that was queued for a node that has gone is made for this one.
    if (!node.children().empty() && !std::exchange(entry.stale, true)) stale_.push_back(identity.slot);
    return entry;
}

void DrawnTree::MakeRoom() {
    if (bySlot_.size() < detail::generations.size()) bySlot_.resize(detail::generations.size());
}

void DrawnTree::FindRoles(const Node& node, Entry& entry) {
    entry.roles = entry.staged = 0;
    const auto& components = node.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // As the node counts them: a component removed in this frame is passed over by the walk, not here.
        const StageRole role = components[i]->madeRole();
        entry.roles |= RoleBit(role);
        if (role != StageRole::None) entry.staged |= StagedBit(i);
    }
}

void DrawnTree::CountGraphics(const Node* node, int added) {
    if (added == 0) return;
    for (; node; node = node->parent()) {
        Entry& entry = At(*node);
        const bool had = entry.graphicsBelow > 0;
        entry.graphicsBelow += added;
        if ((entry.graphicsBelow > 0) != had) MarkParentStale(*node);
    }
}

void DrawnTree::Forget(const Node& node) {
    for (const auto& child : node.children()) Forget(*child);
    if (!Knows(node)) return;
    // The slot is soon another node's, which would otherwise keep the room of the longest list it ever held.
    Entry& entry = bySlot_[node.identity().slot];
    entry.node = nullptr;
    entry.generation = 0;
    entry.drawnChildren = std::vector<Drawn>();
}

void DrawnTree::MarkStale(const Node& node) {
    if (Entry& entry = At(node); !std::exchange(entry.stale, true)) stale_.push_back(node.identity().slot);
}

void DrawnTree::MarkParentStale(const Node& node) {
    if (const Node* parent = node.parent()) MarkStale(*parent);
}

void DrawnTree::ListDrawnChildren(Entry& entry) {
    const Node& node = *entry.node;
    entry.drawnChildren.clear();
    for (const auto& child : node.children()) {
        if (!child->IsActive()) continue;
        Entry& drawn = At(*child);
        if (drawn.graphicsBelow <= 0) continue;
        drawn.place = static_cast<std::uint32_t>(entry.drawnChildren.size());
        entry.drawnChildren.push_back(DrawnOf(drawn));
    }
    // A parent whose list is made later in the same round reads this one afresh.
    if (const Node* parent = node.parent()) {
        auto& siblings = At(*parent).drawnChildren;
        if (entry.place < siblings.size() && siblings[entry.place].node == &node)
            siblings[entry.place] = DrawnOf(entry);
    }
}

}  // namespace engine
