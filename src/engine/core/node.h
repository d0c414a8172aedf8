#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// How to build a tree into an empty node. The name, which the node takes, also keys its pools.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// What stays as it is when a node gets a new parent.
enum class Keep { Local, World };

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// A place in the scene tree. It owns its children and components; everyone else holds a Ref. Nothing is freed before
/// the end of a frame, so a plain reference is safe for as long as no frame ends.
///
/// The world and the interface share one space. A node of the interface also has a rectangle, laid out in its parent's
/// by the anchors; a node of the world has no size, and then the anchors make no difference.
class Node final : public Object {
    // The walk over the tree reads these of every node that it passes, so they come first, together with the
    // geometry below.
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true, active_ = false;
    /// Being built or torn down: inactive whatever its own flag says.
    bool dormant_ = false;

public:
    /// The pivot's offset from the anchor.
    Vec2 position{0};
    Vec2 scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    /// The rectangle's size, beyond what the two anchors span.
    Vec2 size{0};
    Vec2 anchorMin = Anchor::Centre, anchorMax = Anchor::Centre, pivot = Anchor::Centre;

    std::string name, tag;

    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    // The tree.

    Node& AddChild(std::string childName, Vec2 childPosition = Vec2{0}, Vec2 childSize = Vec2{0});
    /// Builds the template as a new child, and only then runs its hooks.
    Node& Instantiate(const Template& what);
    Node* parent() const { return parent_; }
    /// Not to be iterated across anything that adds, moves or reorders children; see Children().
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::vector<Node*> Children() const;
    /// The first descendant with that name, depth first.
    Node* Find(std::string_view descendantName) const;
    bool IsInside(const Node& ancestor) const;
    /// "Canvas/PopupPause/btnQuit"
    std::string Path() const;

    void SetParent(Node& parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    /// Later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void BringToFront();
    void KeepAcrossScenes();
    /// At the end of the frame, with all that is below it.
    void Destroy();

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active, and so is every ancestor.
    bool IsActive() const { return active_; }

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* Get() const;
    /// Like Get, but throws when there is none.
    template <class T>
    T& Require() const;
    template <class T>
    T& GetOrAdd();
    /// These three look at this node as well, and at inactive nodes.
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;

    // Geometry.

    /// Pins the node to one point of its parent's rectangle.
    Node& AnchorTo(Vec2 anchor);
    /// Fills the parent's rectangle, less the margins.
    Node& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return LocalRect(ParentRect()); }
    Rect LocalRect(const Rect& parentRect) const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    Affine ToParent(const Rect& parentRect) const;
    Affine ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 point);

private:
    friend class Component;
    friend class SceneTree;

    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
    void Place(Affine& toWorld, Rect& rect) const;
    void Attach(std::unique_ptr<Component> component, unsigned ticks);
    /// Takes a removed component off, at the end of the frame.
    void Erase(const Component& component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    template <class T>
    void Collect(std::vector<T*>& found) const;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    // Only components that override a per-frame hook are visited for it.
    using Inherited = void (Component::*)();
    unsigned ticks = 0;
    if constexpr (!requires(Inherited hook) { hook = &T::FixedStep; }) ticks |= Component::kFixedStep;
    if constexpr (!requires(Inherited hook) { hook = &T::Frame; }) ticks |= Component::kFrame;
    if constexpr (!requires(Inherited hook) { hook = &T::LateFrame; }) ticks |= Component::kLateFrame;

    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), ticks);
    return *component;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components_) {
        if (component->removed_) continue;
        // A final class has no kinds below it, so its exact type will do, and costs less than a cast.
        if constexpr (std::is_final_v<T>) {
            if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
        } else if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T& Node::Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissingComponent(typeid(T));
}

template <class T>
T& Node::GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
}

template <class T>
T* Node::GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
T* Node::GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children_) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
void Node::Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->removed_) found.push_back(match);
    }
    for (const auto& child : children_) child->Collect(found);
}

}  // namespace engine
