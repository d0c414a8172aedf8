/*
 * Pooled objects remember the pool passed to Spawned and return themselves to it, at once or after
 * a delay. Without a pool they destroy their node.
 */
#include "app/pooling/pool_element.h"

#include "engine/core/spawn_pool.h"

namespace game {

void PoolElement::Spawned(SpawnPool& pool) {
    pool_ = pool;
    OnSpawned();
}

void PoolElement::DespawnSelf() {
    if (pool_) return pool_->Despawn(node());
    node().Destroy();
    // No pool takes part on this path, so the hook is run here.
    OnDespawned();
}

void PoolElement::DespawnSelf(float delay) {
    After(
        *this, delay, [this] { DespawnSelf(); }, Clock::Real);
}

void PoolElement::SetRotation(float worldDegrees) {
    const Vec2 parentAxis = node().parent()->ToWorld().x;
    // The node's rotation is relative to its parent, so the parent's world angle is subtracted.
    // Under a parent turned 30 degrees, a world angle of 90 is stored as 60.
    node().rotation = worldDegrees - std::atan2(parentAxis.y, parentAxis.x) / kRadiansPerDegree;
}

ObjectPoolBase& ObjectPoolBase::AssignPool(SpawnPool& poolMgr) {
    poolMgr_ = poolMgr;
    OnSpawned();
    return *this;
}

ObjectPoolBase& ObjectPoolBase::Despawn() {
    if (poolMgr_) {
        poolMgr_->Despawn(node());
    } else {
        node().Destroy();
    }
    return *this;
}

ObjectPoolBase& ObjectPoolBase::Despawn(float timeDelay) {
    After(*this, timeDelay, [this] { Despawn(); });
    return *this;
}

}  // namespace game
