#pragma once

#include "app/prelude.h"

namespace game {

/// The base of a pooled object that gives itself back. Made without a pool, it destroys itself instead.
class PoolElement : public Component {
public:
    void DespawnSelf();
    /// After that much real time, unless the object has gone back by then.
    void DespawnSelf(float delay);

    void SetPosition(Vec2 worldPosition) { node().SetWorldPosition(worldPosition); }
    void SetRotation(float worldDegrees);
    /// The world is flat, so one angle says it all.
    void SetEulerAngles(float worldDegrees) { SetRotation(worldDegrees); }
    void SetScale(Vec2 scale) { node().scale = scale; }

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

    void Spawned(SpawnPool& pool) override;
    void Despawned() override { OnDespawned(); }

private:
    Ref<SpawnPool> pool_;
};

/// Gives itself back a moment after each spawn.
class AutoDespawn final : public PoolElement {
public:
    float timeLife = 0.2f;

    void Enabled() override { DespawnSelf(timeLife); }
};

/// The base of a pooled effect that gives itself back, on game time.
class ObjectPoolBase : public Component {
public:
    ObjectPoolBase& AssignPool(SpawnPool& poolMgr);
    virtual void OnSpawned() {}
    virtual ObjectPoolBase& Despawn();
    virtual ObjectPoolBase& Despawn(float timeDelay);

    void Spawned(SpawnPool& pool) override { AssignPool(pool); }

private:
    Ref<SpawnPool> poolMgr_;
};

}  // namespace game
