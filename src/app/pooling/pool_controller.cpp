/*
 * Checks templates before they reach a SpawnPool, then spawns from one of two pools. The main pool
 * sits on the controller's own node, while the other sits on a node kept across scenes and is
 * reached only through SpawnDontDestroy.
 */
#include "app/pooling/pool_controller.h"

#include "app/pooling/pool_element.h"

namespace game {

namespace {

// Lives in the run state, so the pool is built once, under the scene current at the first valid
// SpawnDontDestroy.
struct KeptPool {
    KeptPool() : poolDontDestroy(Scenes::Current().AddChild("poolDontDestroy").Add<SpawnPool>()) {
        poolDontDestroy->node().KeepAcrossScenes();
    }

    Ref<SpawnPool> poolDontDestroy;
};

bool CanSpawn(const Template& what) {
    if (!what) Log::Error("[error]Cant spawn, Missing prefab");
    return static_cast<bool>(what);
}

}  // namespace

// Must run before any spawn or despawn, since they use pool_ unchecked. MonoSingleton calls it
// when the instance is set.
void PoolController::Initiate() {
    pool_ = node().GetOrAdd<SpawnPool>();
}

Node* PoolController::SpawnObject(const Template& what, Node* parent) {
    return CanSpawn(what) ? &pool_->Spawn(what, parent) : nullptr;
}

Node* PoolController::SpawnObject(const Template& what, Vec2 position, float rotation, Node* parent) {
    if (!CanSpawn(what)) return nullptr;
    Node& instance = pool_->Spawn(what, parent, position);
    instance.rotation = rotation;
    return &instance;
}

Node* PoolController::SpawnDontDestroy(const Template& what) {
    return CanSpawn(what) ? &RunState<KeptPool>().poolDontDestroy->Spawn(what) : nullptr;
}

Node& PoolController::AssignPool(Node& clone, SpawnPool& pool) {
    if (auto* element = clone.Get<PoolElement>()) element->Spawned(pool);
    return clone;
}

void PoolController::DespawnObject(Node& clone) {
    pool_->Despawn(clone);
}

void PoolController::DeSpawnAll() {
    pool_->DespawnAll();
}

}  // namespace game
