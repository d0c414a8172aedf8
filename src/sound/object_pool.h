#pragma once

#include <memory>
#include <vector>

#include "app/prelude.h"

namespace game {

class PrefabBasedPool;

/// What the root of a pooled template carries.
class IPoolable {
public:
    PrefabBasedPool* pool = nullptr;

    virtual bool IsFree() const = 0;

protected:
    ~IPoolable() = default;
};

/// The instances of one template. It grows to the most that were ever busy at once.
class PrefabBasedPool final {
public:
    PrefabBasedPool(Template prefab, Node& parent) : prefab_(std::move(prefab)), parent_(parent) {}

    const Template& prefab() const { return prefab_; }
    /// The first free instance or a new one, active.
    Node& GetFreeObject();
    void Despawn(Node& object);

private:
    Template prefab_;
    Ref<Node> parent_;
    std::vector<Ref<Node>> pool_;
};

/// Keeps a pool of audio objects for each template, under its own node.
class ObjectPool final : public Component {
public:
    /// Null for an empty template.
    Node* GetFreeObject(const Template& prefab);

private:
    std::vector<std::unique_ptr<PrefabBasedPool>> pools_;
};

}  // namespace game
