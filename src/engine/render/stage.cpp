#include "engine/render/stage.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "engine/core/prefetch.h"
#include "engine/core/run_state.h"
#include "engine/core/scenes.h"
#include "engine/render/canvas.h"
#include "engine/render/drawn_tree.h"
#include "engine/render/graphic.h"
#include "engine/ui/touch.h"

namespace engine {

namespace {

constexpr float kFar = std::numeric_limits<float>::max();

constexpr unsigned kPassedOn = RoleBit(StageRole::Canvas) | RoleBit(StageRole::CanvasGroup) | RoleBit(StageRole::Clip) |
                               RoleBit(StageRole::GreyOut);

/// Calls `use` with the node's components that have a role in drawing, in their order, and with no others that are
/// not on the node's last bit. Stops when `use` answers false, and answers whether it went through.
template <class Use>
bool ForEachStaged(const DrawnTree::Drawn& drawn, const Use& use) {
    const auto& components = drawn.node->components();
    for (unsigned bits = drawn.staged; bits != 0; bits &= bits - 1) {
        const auto index = static_cast<std::size_t>(std::countr_zero(bits));
        const std::size_t end = index == DrawnTree::kLastStagedBit ? components.size() : index + 1;
        for (std::size_t i = index; i < end; ++i) {
            if (!use(*components[i])) return false;
        }
    }
    return true;
}

/// Applies what the node's components do to it and to all below it. False when a canvas switches it all off.
bool Inherit(const DrawnTree::Drawn& drawn, Placement& placement) {
    if (!(drawn.roles & kPassedOn)) return true;
    bool clips = false;
    const bool shown = ForEachStaged(drawn, [&](const Component& component) {
        const StageRole role = component.stageRole();
        if (role == StageRole::None || role == StageRole::Graphic) return true;
        if (!component.IsEnabled()) return role != StageRole::Canvas;
        if (role == StageRole::Canvas) {
            placement.sortingOrder = static_cast<const Canvas&>(component).sortingOrder;
            placement.clip = kUnclipped;
        } else if (role == StageRole::CanvasGroup) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            placement.alpha *= Clamp01(group.alpha);
            placement.takesTouches &= group.blocksTouches;
            placement.interactable &= group.interactable;
        } else if (role == StageRole::GreyOut) {
            placement.grey = std::max(placement.grey, static_cast<const GreyOut&>(component).effectFactor);
        } else {
            clips = true;
        }
        return true;
    });
    if (!shown) return false;
    if (clips) placement.clip = placement.VisibleRect();
    return true;
}

/// Between frames the graphics library's threads push the tree out of the caches, and the walk would spend most of its
/// time waiting for one node after another. So it asks for all the children of a node at once.
void Prefetch(const Node& node) {
    PrefetchObject(&node, sizeof(Node));
}

/// What a walk is for: drawing needs only the branches that hold graphics.
enum class Seek { Graphics, Touchables };

/// Visits the active nodes in tree order. `visit` answers whether to go on below a node.
template <Seek seek, class Visit>
void Walk(DrawnTree& tree, const DrawnTree::Drawn& drawn, const Placement& parent, const Visit& visit) {
    const Node& node = *drawn.node;
    // They are kept apart from the node, and are on their way while its place is worked out.
    if constexpr (seek == Seek::Graphics) {
        __builtin_prefetch(drawn.drawnChildren);
    } else {
        __builtin_prefetch(node.children().data());
    }
    __builtin_prefetch(node.components().data());
    Placement placement = parent;
    placement.toWorld = parent.toWorld * node.ToParent(parent.rect);
    placement.rect = node.LocalRect(parent.rect);
    if (!Inherit(drawn, placement) || !visit(drawn, placement)) return;
    if constexpr (seek == Seek::Graphics) {
        for (const DrawnTree::Drawn& child : drawn.DrawnChildren()) Prefetch(*child.node);
        for (const DrawnTree::Drawn& child : drawn.DrawnChildren()) Walk<seek>(tree, child, placement, visit);
    } else {
        for (const auto& child : node.children()) Prefetch(*child);
        for (const auto& child : node.children()) {
            // Skeletons and effects hang much on bare points, which have nothing to touch.
            const bool isBare = child->components().empty() && child->children().empty();
            if (child->IsActive() && !isBare) Walk<seek>(tree, tree.Of(*child), placement, visit);
        }
    }
}

Graphic* AsGraphic(Component& component) {
    return component.stageRole() == StageRole::Graphic ? static_cast<Graphic*>(&component) : nullptr;
}

/// Gathers items in tree order and leaves them in drawing order.
template <class T>
class Gatherer {
public:
    explicit Gatherer(std::vector<Placed<T>>& items) : items_(items) {
        keys_.reserve(items_.size());
        items_.clear();
    }

    void Add(T& item, const Placement& placement, const Graphic* graphic) {
        const int order = graphic ? graphic->sortingOrder.value_or(placement.sortingOrder) : placement.sortingOrder;
        const float depth = -placement.toWorld.origin.y;
        const bool byHeight = graphic && graphic->sortByHeight && std::isfinite(depth);
        keys_.push_back({order, byHeight ? depth : -kFar, items_.size()});
        items_.push_back({&item, placement});
        items_.back().placement.sortingOrder = order;
    }

    void Sort() {
        if (std::is_sorted(keys_.begin(), keys_.end())) return;
        std::stable_sort(keys_.begin(), keys_.end());
        // The items are large, so each is moved once, along the cycles of the permutation.
        for (std::size_t start = 0; start < keys_.size(); ++start) {
            if (keys_[start].index == start) continue;
            const Placed<T> first = items_[start];
            for (std::size_t to = start;;) {
                const std::size_t from = std::exchange(keys_[to].index, to);
                items_[to] = from == start ? first : items_[from];
                if (from == start) break;
                to = from;
            }
        }
    }

private:
    struct Key {
        int order;
        float depth;
        std::size_t index;

        bool operator<(const Key& o) const { return order != o.order ? order < o.order : depth < o.depth; }
    };

    std::vector<Placed<T>>& items_;
    std::vector<Key> keys_;
};

}  // namespace

bool Placement::Contains(Vec2 worldPoint) const {
    if (rect.IsEmpty() || clip.IsEmpty() || !toWorld.IsInvertible()) return false;
    return clip.Contains(worldPoint) && rect.Contains(toWorld.Inverse() * worldPoint);
}

void Stage::CollectGraphics(std::vector<Placed<Graphic>>& graphics) {
    Gatherer gatherer(graphics);
    const auto visit = [&](const DrawnTree::Drawn& drawn, const Placement& placement) {
        if (placement.alpha <= 0) return false;
        if (!(drawn.roles & RoleBit(StageRole::Graphic))) return true;
        ForEachStaged(drawn, [&](Component& component) {
            Graphic* graphic = AsGraphic(component);
            if (!graphic || !graphic->IsRunning()) return true;
            gatherer.Add(*graphic, placement, graphic);
            return true;
        });
        return true;
    };
    DrawnTree& tree = DrawnTree::Running();
    Walk<Seek::Graphics>(tree, tree.Root(), {.clip = kUnclipped}, visit);
    gatherer.Sort();
}

bool Stage::HasGraphics(const Node& node) {
    return DrawnTree::Running().HasGraphics(node);
}

std::vector<Placed<Component>> Stage::CollectTouchables() {
    std::vector<Placed<Component>> touchables;
    Gatherer gatherer(touchables);
    const auto visit = [&](const DrawnTree::Drawn& drawn, const Placement& placement) {
        if (!placement.takesTouches) return false;
        const Node& node = *drawn.node;
        for (const auto& component : node.components()) {
            if (!component->IsRunning()) continue;
            const Graphic* graphic = AsGraphic(*component);
            if (graphic ? graphic->blocksTouches : dynamic_cast<TouchTarget*>(component.get()) != nullptr) {
                gatherer.Add(*component, placement, graphic);
            }
        }
        return true;
    };
    DrawnTree& tree = DrawnTree::Running();
    Walk<Seek::Touchables>(tree, tree.Of(Scenes::Root()), {.clip = kUnclipped}, visit);
    gatherer.Sort();
    return touchables;
}

}  // namespace engine
