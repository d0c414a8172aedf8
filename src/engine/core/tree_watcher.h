#pragma once

#include "engine/core/component.h"

namespace engine {

class Node;

/// Hears of every change to the shape of the tree and to the components on its nodes, for what keeps something about
/// the tree between frames. One may listen at a time. It is told of a node's leaving just before, and of all else just
/// after, with the tree as it then stands.
class TreeWatcher {
public:
    virtual ~TreeWatcher() = default;

    /// The one that listens now, if any.
    static TreeWatcher* Current();
    /// Null for none.
    static void Listen(TreeWatcher* watcher);
    /// Tells the one that listens, if any.
    template <class Tell>
    static void Notify(const Tell& tell) {
        if (TreeWatcher* watcher = Current()) tell(*watcher);
    }

    /// A new node, its parent's last child, with nothing on it or below it yet.
    virtual void Added(const Node& child) = 0;
    /// The node and all below it are about to leave their parent, to be destroyed or to go under another.
    virtual void Leaving(const Node& node) = 0;
    /// The node and all below it have left, and are about to be freed.
    virtual void Destroying(const Node& node) = 0;
    /// The node and all below it have come under a new parent.
    virtual void Joined(const Node& node) = 0;
    /// A child came, went or moved among its siblings.
    virtual void ChildrenChanged(const Node& parent) = 0;
    /// The node became active in the tree or ceased to be.
    virtual void ActiveChanged(const Node& node) = 0;
    /// The component is the node's last.
    virtual void ComponentAdded(const Node& node, const Component& component) = 0;
    /// A component with that role was taken off the node.
    virtual void ComponentErased(const Node& node, StageRole role) = 0;
};

}  // namespace engine
