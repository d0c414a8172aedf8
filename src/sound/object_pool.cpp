/*
 * Lends out audio nodes, taking a free instance before it makes another, with one pool for each
 * template name.
 */
#include "sound/object_pool.h"

namespace game {

Node& PrefabBasedPool::GetFreeObject() {
    // An instance moved under another node can be destroyed with it, which leaves an empty
    // reference that the loop below must not touch.
    std::erase_if(pool_, [](const Ref<Node>& instance) { return !instance; });
    for (Node& instance : pool_) {
        if (!instance.Require<IPoolable>().IsFree()) continue;
        instance.SetActive(true);
        return instance;
    }

    Node& instance = parent_->Instantiate(prefab_);
    instance.SetActive(true);
    instance.Require<IPoolable>().pool = this;
    pool_.emplace_back(instance);
    return instance;
}

void PrefabBasedPool::Despawn(Node& object) {
    // Brought home, so that it no longer depends on the node it was lent to.
    if (object.parent() != parent_.get()) object.SetParent(*parent_);
    object.SetActive(false);
}

Node* ObjectPool::GetFreeObject(const Template& prefab) {
    if (!prefab) return nullptr;
    for (const auto& pool : pools_) {
        if (pool->prefab().name == prefab.name) return &pool->GetFreeObject();
    }
    pools_.push_back(std::make_unique<PrefabBasedPool>(prefab, node().AddChild(prefab.name + " ::: POOL")));
    return &pools_.back()->GetFreeObject();
}

}  // namespace game
