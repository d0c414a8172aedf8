/*
 * Flies bullets at targets in a physics world without gravity and checks what health and which
 * nodes are left after a given time. Both tests use the same two templates, the first placing them
 * by hand and the second handing them to a spawner and a shooter, and then let the engine run.
 */
#include "physics_demo/shooting_range.h"

#include "engine/core/scenes.h"
#include "support/engine_test.h"

namespace physics_demo {
namespace {

constexpr int kHealth = 2000;

class ShootingRange : public test::EngineTest {
protected:
    ShootingRange() { world.SetGravity({0, 0, 0}); }

    PhysicsWorld& world = scene().AddChild("world").Add<PhysicsWorld>();
    const Template bullet{"bullet", [](Node& root) {
                              root.Add<RigidBody>(std::make_unique<btSphereShape>(0.25f), 0.1f);
                              root.Add<Bullet>();
                          }};
    const Template target{"target", [](Node& root) {
                              // A mass of 0 makes the box a static body in Bullet, so a hit cannot
                              // push it out of line.
                              root.Add<RigidBody>(std::make_unique<btBoxShape>(btVector3(1, 1, 1)), 0);
                              root.Add<Damageable>().MaxHealth = kHealth;
                          }};
};

TEST_F(ShootingRange, AHitCostsHealthByItsSpeedAndTheBulletExpires) {
    const auto& hit = world.Place(target, btTransform::getIdentity()).Require<Damageable>();
    const Ref<Node> shot = world.Place(bullet, btTransform(btQuaternion::getIdentity(), {0, 0, -3}));
    shot->Require<Bullet>().Fire({0, 0, 3});

    // The bullet is still there after 3.9 seconds and gone after 4.1, so its life ends between the
    // two.
    Run(3.9f);
    EXPECT_EQ(hit.CurrentHealth, kHealth - 10);
    EXPECT_TRUE(shot);
    Run(0.2f);
    EXPECT_FALSE(shot);
}

TEST_F(ShootingRange, AShootersBulletsWearDownTheGridThatItFaces) {
    auto& spawner = world.node().AddChild("spawner").Add<Spawner>();
    spawner.original = target;
    spawner.position = {0, 0, 20};
    spawner.Rows = 2;
    spawner.Cols = 8;
    spawner.Spacing = {3, 3};
    world.node().AddChild("shooter").Add<Shooter>().bullet = bullet;
    Run(30);

    const auto targets = Scenes::FindAll<Damageable>();
    ASSERT_EQ(targets.size(), 16);
    EXPECT_EQ(targets[4]->CurrentHealth, 0) << "straight ahead";
    EXPECT_EQ(targets[8]->CurrentHealth, kHealth) << "in the far corner";
    EXPECT_LE(Scenes::FindAll<Bullet>().size(), 6);
}

}  // namespace
}  // namespace physics_demo
