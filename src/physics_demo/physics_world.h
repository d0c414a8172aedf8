#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>

#include "engine/core/node.h"
#include "engine/core/signal.h"

/// A small 3D demonstration that stands apart from the game: shooters fire bullets at a grid of targets.
namespace physics_demo {

using namespace engine;

inline const btVector3 kUp{0, 1, 0}, kForward{0, 0, 1};

class RigidBody;

/// Simulates the rigid bodies below its node.
class PhysicsWorld final : public Component {
public:
    PhysicsWorld();

    void SetGravity(const btVector3& gravity) { simulation_->world.setGravity(gravity); }
    /// Builds a template that has a RigidBody on its root, and puts it there.
    Node& Place(const Template& what, const btTransform& where);

    void FixedStep() override;

private:
    friend class RigidBody;

    /// Shared with the bodies, which have to leave it whichever of them goes first.
    struct Simulation {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher{&configuration};
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    };

    void ReportNewContacts();

    std::shared_ptr<Simulation> simulation_ = std::make_shared<Simulation>();
    std::set<std::pair<const RigidBody*, const RigidBody*>> touching_;
};

/// A solid in the PhysicsWorld above its node. Without mass it stands still.
class RigidBody final : public Component {
public:
    /// Raised when it begins to touch another body, with the velocity at which they met.
    Signal<const btVector3&> collided;

    RigidBody(std::unique_ptr<btCollisionShape> shape, float mass);
    ~RigidBody() override { Disabled(); }

    btRigidBody& body() { return body_; }

    void Enabled() override;
    void Disabled() override;

private:
    friend class PhysicsWorld;

    std::unique_ptr<btCollisionShape> shape_;
    btRigidBody body_;
    btVector3 velocityBeforeStep_{0, 0, 0};
    std::shared_ptr<PhysicsWorld::Simulation> simulation_;
};

}  // namespace physics_demo
