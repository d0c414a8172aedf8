#pragma once

#include "engine/core/component.h"

namespace engine {

class Node;

/// Hears of every change to the shape of the tree and to the components on its nodes, for what keeps something about
/// the tree between frames. One listens at a time. It is told of a node's leaving and freeing just before, and of all
/// else just after.
class TreeWatcher {
public:
    virtual ~TreeWatcher() = default;

    /// The one that listens now, if any.
    static TreeWatcher* Current();
    /// Null for none. A second watcher is refused while one listens, as the first would miss what follows.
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
    /// The node and all below it are about to be freed; it is still its parent's child, and Leaving came just before.
    virtual void Destroying(const Node& node) = 0;
    /// The node and all below it have come under a new parent.
    virtual void Joined(const Node& node) = 0;
    /// A child was taken out of the parent's list, to be freed, to go under another parent or to come back at another
    /// place among its siblings. The child may still name this parent; a new child comes as Added, and one that moved
    /// here as Joined.
    virtual void ChildrenChanged(const Node& parent) = 0;
    /// The node became active in the tree or ceased to be.
    virtual void ActiveChanged(const Node& node) = 0;
    /// The component is the node's last.
    virtual void ComponentAdded(const Node& node, const Component& component) = 0;
    /// A component with that role was taken off the node.
    virtual void ComponentErased(const Node& node, StageRole role) = 0;
};

}  // namespace engine
