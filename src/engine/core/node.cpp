/*
 * Keeps the scene tree: ownership of children and components, active flags and layout. Changes to
 * the tree are announced through TreeWatcher, and components are synced once the flags are
 * settled. World transforms are not stored but worked out from the root down at each request,
 * since a node's place depends on its parent's rectangle.
 */
#include "engine/core/node.h"

#include <stdexcept>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tree_watcher.h"
#include "engine/core/type_name.h"

namespace engine {

Node& Node::AddChild(std::string childName, Vec2 childPosition, Vec2 childSize) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent_ = this;
    // A new node has no components or children, so the flag can be copied without running
    // PropagateActive.
    child.active_ = active_;
    child.position = childPosition;
    child.size = childSize;
    TreeWatcher::Notify([&](TreeWatcher& watcher) { watcher.Added(child); });
    return child;
}

Node& Node::Instantiate(const Template& what) {
    Node& child = AddChild(what.name);
    SceneTree::Build(child, what);
    return child;
}

std::vector<Node*> Node::Children() const {
    // The copy lets a caller add, move or reorder children while going through the list.
    std::vector<Node*> all;
    for (const auto& child : children_) all.push_back(child.get());
    return all;
}

Node* Node::Find(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (Node* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::string Node::Path() const {
    const std::string above = parent_ ? parent_->Path() : "";
    return above.empty() ? name : above + '/' + name;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == parent_) return;
    if (parent.IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");

    // Must be taken before the move, because ToWorld follows the parent pointer.
    const Affine world = ToWorld();
    TreeWatcher::Notify([&](TreeWatcher& watcher) { watcher.Leaving(*this); });
    // Detach looks the node up through parent_, so the pointer changes only afterwards.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    TreeWatcher::Notify([&](TreeWatcher& watcher) { watcher.Joined(*this); });

    // Under a parent that flattens the plane no local transform can be worked out, and the local
    // values stay as they were.
    if (const Affine parentWorld = parent.ToWorld(); keep == Keep::World && parentWorld.IsInvertible()) {
        const Affine local = parentWorld.Inverse() * world;
        // A negative determinant means a mirror image. It is put into the x scale, so y stays
        // positive and the angle can be read from the y axis.
        const bool isMirrored = local.x.x * local.y.y < local.y.x * local.x.y;
        scale = {Length(local.x) * (isMirrored ? -1 : 1), Length(local.y)};
        rotation = std::atan2(-local.y.x, local.y.y) / kRadiansPerDegree;
        SetWorldPosition(world.origin);
    }
    RefreshActive();
}

// Hands over ownership but leaves parent_ set, which SetSiblingIndex and BringToFront rely on to
// put the node back. The node must have a parent.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    TreeWatcher::Notify([&](TreeWatcher& watcher) { watcher.ChildrenChanged(*parent_); });
    return self;
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = parent_->children_;
    // The index counts the siblings without this node: moving A to 2 in A, B, C gives B, C, A, and
    // so does 9, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::BringToFront() {
    parent_->children_.push_back(Detach());
}

void Node::KeepAcrossScenes() {
    SetParent(RunState<SceneTree>().kept(), Keep::World);
}

void Node::Destroy() {
    RunState<SceneTree>().Doom(*this);
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

// The flags of the whole branch are settled before any hook runs.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->Sync();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->active_);
    // Descendants depend on this flag alone from above, so when it does not change the branch
    // below can be skipped.
    if (active == active_) return;
    active_ = active;
    TreeWatcher::Notify([&](TreeWatcher& watcher) { watcher.ActiveChanged(*this); });
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->PropagateActive(affected);
}

void Node::Attach(std::unique_ptr<Component> component, unsigned ticks) {
    // The owner and the ticks are set before the watchers and Sync get to see the component.
    component->node_ = this;
    component->wantedTicks_ |= ticks;
    Component& added = *components_.emplace_back(std::move(component));
    TreeWatcher::Notify([&](TreeWatcher& watcher) { watcher.ComponentAdded(*this, added); });
    added.Sync();
}

void Node::Erase(const Component& component) {
    // Read first, as the component is destroyed by the next line.
    const StageRole role = component.madeRole();
    std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
    TreeWatcher::Notify([&](TreeWatcher& watcher) { watcher.ComponentErased(*this, role); });
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

Node& Node::AnchorTo(Vec2 anchor) {
    anchorMin = anchorMax = anchor;
    return *this;
}

Node& Node::Stretch(float left, float top, float right, float bottom) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    // The size is relative to the anchors' span, hence negative. With margins of 10 left and 20
    // right and a central pivot, the width is -30 and x is 10 - 15 = -5; in a parent 100 wide the
    // node then runs from 10 to 80.
    size = -Vec2{left + right, top + bottom};
    position = Vec2{left, bottom} + size * pivot;
    return *this;
}

Rect Node::LocalRect(const Rect& parentRect) const {
    const Vec2 whole = parentRect.size() * (anchorMax - anchorMin) + size;
    return {-whole * pivot, whole * (1.f - pivot)};
}

Affine Node::ToParent(const Rect& parentRect) const {
    return Affine::Of(parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot) + position, rotation, scale);
}

// Goes up to the root first, then applies each node on the way down. The transform needs the
// parent's rectangle, so it comes before rect is replaced by the node's own.
void Node::Place(Affine& toWorld, Rect& rect) const {
    if (parent_) parent_->Place(toWorld, rect);
    toWorld = toWorld * ToParent(rect);
    rect = LocalRect(rect);
}

Affine Node::ToWorld() const {
    Affine toWorld;
    Rect rect;
    Place(toWorld, rect);
    return toWorld;
}

void Node::SetWorldPosition(Vec2 point) {
    Affine parentWorld;
    Rect parentRect;
    if (parent_) parent_->Place(parentWorld, parentRect);
    if (!parentWorld.IsInvertible()) return;
    // Undoes ToParent: the point is taken into the parent's space, then the anchor point is
    // subtracted.
    position = parentWorld.Inverse() * point - parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace engine
