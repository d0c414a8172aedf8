#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/tree_watcher.h"

namespace engine {

/// What drawing keeps about each node between frames: which of its components have a role in drawing, so that the walk
/// over the tree can pass by a node without looking at each component, and which of its children have something to
/// draw, so that it need not look at every child of a pool or a board to find the few that show. It hears of every
/// change to the tree from its first use, keeps what it knows of a node by the node's slot, and makes again only the
/// lists that changed, just before the walk.
class DrawnTree final : public TreeWatcher {
public:
    /// The running engine's.
    static DrawnTree& Running();

    /// Learns the whole tree as it stands, and listens from then on.
    DrawnTree();
    ~DrawnTree() override;
    DrawnTree(const DrawnTree&) = delete;
    DrawnTree& operator=(const DrawnTree&) = delete;

    /// The component with this index and all after it share the highest bit of `staged`.
    static constexpr int kLastStagedBit = 31;

    /// A node with all that the walk reads of it besides the node itself, so that its parent's list holds all that the
    /// walk needs to go on.
    struct Drawn {
        const Node* node;
        /// The RoleBits of the roles of its components.
        unsigned roles;
        /// Which of its components have a role: bit i stands for component i.
        unsigned staged;
        /// Its children that are active and have graphics, in order.
        const Drawn* drawnChildren;
        std::uint32_t drawnCount;

        std::span<const Drawn> DrawnChildren() const { return {drawnChildren, drawnCount}; }
    };

    /// The root, with every list below it brought up to date. They hold until the tree changes.
    Drawn Root();
    /// The node as it stands; its list of drawn children may be out of date.
    Drawn Of(const Node& node) { return DrawnOf(At(node)); }
    /// Whether this node or any below it has a graphic, active or not.
    bool HasGraphics(const Node& node) { return At(node).graphicsBelow > 0; }

    void Added(const Node& child) override;
    void Leaving(const Node& node) override;
    void Destroying(const Node& node) override;
    void Joined(const Node& node) override;
    void ChildrenChanged(const Node& parent) override;
    void ActiveChanged(const Node& node) override;
    void ComponentAdded(const Node& node, const Component& component) override;
    void ComponentErased(const Node& node, StageRole role) override;

private:
    struct Entry {
        /// The node that this describes, while it has this generation.
        const Node* node = nullptr;
        std::uint32_t generation = 0;
        unsigned roles = 0, staged = 0;
        /// The graphics on this node and all below it, active or not.
        int graphicsBelow = 0;
        /// Where the node stands in its parent's list, while it is there.
        std::uint32_t place = 0;
        /// The list is to be made again, as a child has come, gone, moved, or changed whether it is active, has
        /// graphics or has components with roles; and the node waits for that.
        bool stale = false;
        std::vector<Drawn> drawnChildren;
    };

    static Drawn DrawnOf(const Entry& entry) {
        return {entry.node, entry.roles, entry.staged, entry.drawnChildren.data(),
                static_cast<std::uint32_t>(entry.drawnChildren.size())};
    }

    /// Learns the node if it is new.
    Entry& At(const Node& node) { return Knows(node) ? bySlot_[node.identity().slot] : Learn(node); }
    bool Knows(const Node& node) const {
        const detail::Identity identity = node.identity();
        return identity.slot < bySlot_.size() && bySlot_[identity.slot].generation == identity.generation;
    }
    /// Works out the node's entry, and those of all below it, from the tree as it stands.
    Entry& Learn(const Node& node);
    /// An entry for every slot there is, so that none moves while the lists are made.
    void MakeRoom();
    void FindRoles(const Node& node, Entry& entry);
    /// Adds to the count of graphics of this node and of all above it.
    void CountGraphics(const Node* node, int added);
    /// Lets go of what was kept about the node and all below it.
    void Forget(const Node& node);
    void MarkStale(const Node& node);
    void MarkParentStale(const Node& node);
    /// Makes the node's list again, and brings what its parent's list says of it up to date.
    void ListDrawnChildren(Entry& entry);

    // The lists that the Drawn of a node point into stay where they are when this grows, as long as an Entry moves.
    static_assert(std::is_nothrow_move_constructible_v<Entry>);
    std::vector<Entry> bySlot_;
    /// The slots of the nodes whose lists are stale.
    std::vector<std::uint32_t> stale_;
};

}  // namespace engine
