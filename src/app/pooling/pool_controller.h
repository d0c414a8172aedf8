#pragma once

#include "app/singleton.h"
#include "engine/core/spawn_pool.h"

namespace game {

/// Holds the scene's main pool, and a second one whose waiting instances outlive the scene.
class PoolController final : public MonoSingleton<PoolController> {
public:
    void Initiate() override;

    /// Null, with an error, for an empty template.
    Node* SpawnObject(const Template& what, Node* parent = nullptr);
    Node* SpawnObject(const Template& what, Vec2 position, float rotation, Node* parent = nullptr);
    Node* SpawnDontDestroy(const Template& what);
    /// Tells the instance's PoolElement, if it has one, which pool it belongs to.
    static Node& AssignPool(Node& clone, SpawnPool& pool);

    /// Does nothing for a node that is not out of the main pool.
    void DespawnObject(Node& clone);
    void DeSpawnAll();

private:
    Ref<SpawnPool> pool_;
};

}  // namespace game
