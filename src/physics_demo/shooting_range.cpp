/*
 * Sets up shooters, bullets and targets on top of PhysicsWorld. Shooters and spawners place
 * templates in the world above their own node, and targets lose health through the collided signal
 * of their RigidBody.
 */
#include "physics_demo/shooting_range.h"

#include "engine/core/random.h"

namespace physics_demo {

namespace {

PhysicsWorld& WorldOf(const Component& component) {
    return *Ref<PhysicsWorld>(component.node().GetInParents<PhysicsWorld>());
}

}  // namespace

void Bullet::Fire(const btVector3& velocity) {
    btRigidBody& body = node().Require<RigidBody>().body();
    body.setLinearVelocity(body.getLinearVelocity() + velocity);
    // Until this is set the time left is zero, and the first fixed step would destroy the bullet.
    lifeLeft_ = Lifespan;
}

void Bullet::FixedStep() {
    lifeLeft_ -= Time::kFixedStep;
    if (lifeLeft_ <= 0) node().Destroy();
}

Routine Shooter::KeepFiring() {
    // A random first wait keeps shooters that start together from firing in unison.
    co_await Seconds(Random().Range(0.f, FireInterval));
    while (true) {
        FireOne();
        co_await Seconds(FireInterval);
    }
}

void Shooter::FireOne() {
    auto& shot = WorldOf(*this).Place(bullet, transform).Require<Bullet>();
    const float angle = Random().Range(-AngleRange, AngleRange);
    const float speed = Random().Range(VelocityRange.x, VelocityRange.y);
    // The turn is about the world's up axis, so the scatter goes sideways and leaves the shot's
    // climb unchanged.
    shot.Fire((transform.getBasis() * kForward).rotate(kUp, angle * kRadiansPerDegree) * speed);
}

void Damageable::FirstFrame() {
    CurrentHealth = MaxHealth;
    node().Require<RigidBody>().collided.Add(*this, &Damageable::OnCollision);
}

void Damageable::OnCollision(const btVector3& relativeVelocity) {
    const float excess = relativeVelocity.length() - DamageForceThreshold;
    // With threshold 1 and scale 5, a hit at 21 costs 100 health. The cast drops fractions, so a
    // hit at 1.1 costs nothing.
    if (excess > 0) CurrentHealth = std::max(0, CurrentHealth - static_cast<int>(excess * DamageForceScale));
}

void Spawner::FirstFrame() {
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Cols; ++column) {
            // With 4 columns and a spacing of 2, x runs from -4 to 2; the offset's y becomes depth
            // in the world.
            const Vec2 offset = (Vec2(column, row) - Vec2(Cols, Rows) / 2.f) * Spacing;
            const btQuaternion turn(kUp, static_cast<float>(Random().Range(0, 359)) * kRadiansPerDegree);
            WorldOf(*this).Place(original, btTransform(turn, position + btVector3(offset.x, 0, offset.y)));
        }
    }
}

}  // namespace physics_demo
