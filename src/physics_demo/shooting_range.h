#pragma once

#include "physics_demo/physics_world.h"

namespace physics_demo {

/// Flies until its time is up. Needs a RigidBody.
class Bullet final : public Component {
public:
    float Lifespan = 4;

    void Fire(const btVector3& velocity);

    void FixedStep() override;

private:
    float lifeLeft_ = 0;
};

/// Fires bullets along its forward axis, scattered a little to the sides.
class Shooter final : public Component {
public:
    Template bullet;
    btTransform transform = btTransform::getIdentity();
    float FireInterval = 0.75f;
    Vec2 VelocityRange{50, 100};
    /// In degrees, to either side.
    float AngleRange = 5;

    void FirstFrame() override { StartRoutine(KeepFiring()); }

private:
    Routine KeepFiring();
    void FireOne();
};

/// Loses health in hard collisions. Needs a RigidBody.
class Damageable final : public Component {
public:
    int MaxHealth = 0, CurrentHealth = 0;
    float DamageForceThreshold = 1, DamageForceScale = 5;

    void FirstFrame() override;

private:
    void OnCollision(const btVector3& relativeVelocity);
};

/// Lays copies of a template out in a level grid, each turned at random.
class Spawner final : public Component {
public:
    Template original;
    btVector3 position{0, 0, 0};
    int Rows = 0, Cols = 0;
    Vec2 Spacing{0};

    void FirstFrame() override;
};

}  // namespace physics_demo
