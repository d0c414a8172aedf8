/*
 * Runs a Bullet simulation in short substeps and tells two bodies when they begin to touch. Each
 * substep notes the velocities, advances the world, then compares the touching pairs with those of
 * the substep before. Bodies join the world when enabled and leave it when disabled.
 */
#include "physics_demo/physics_world.h"

namespace physics_demo {

namespace {

/// Enough that a bullet at 100 units a second does not pass through a target.
constexpr int kSubsteps = 10;

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    // Bullet treats a body of zero mass as static, and its inertia stays zero.
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

RigidBody* OwnerOf(const btCollisionObject* object) {
    return static_cast<RigidBody*>(object->getUserPointer());
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    SetGravity(kUp * -9.81f);
}

Node& PhysicsWorld::Place(const Template& what, const btTransform& where) {
    return node().Instantiate({what.name, [&](Node& root) {
                                   what.build(root);
                                   root.Require<RigidBody>().body().setCenterOfMassTransform(where);
                               }});
}

void PhysicsWorld::FixedStep() {
    const auto bodies = node().GetAllInChildren<RigidBody>();
    for (int i = 0; i < kSubsteps; ++i) {
        // By the time a contact is reported the solver has already changed the velocities, so the
        // speed of the impact has to be noted beforehand.
        for (RigidBody* each : bodies) each->velocityBeforeStep_ = each->body_.getLinearVelocity();
        // With zero as the most substeps, Bullet advances by exactly the time given instead of
        // dividing it up itself.
        simulation_->world.stepSimulation(Time::kFixedStep / kSubsteps, 0);
        ReportNewContacts();
    }
}

void PhysicsWorld::ReportNewContacts() {
    // The set is rebuilt each time, so a pair that parts and meets again counts as new.
    const auto before = std::exchange(touching_, {});
    std::vector<std::pair<RigidBody*, RigidBody*>> met;
    for (int i = 0; i < simulation_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *simulation_->dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for bodies that are merely near each other, with no contact
        // points in it.
        if (contact.getNumContacts() == 0) continue;
        RigidBody *a = OwnerOf(contact.getBody0()), *b = OwnerOf(contact.getBody1());
        if (touching_.emplace(a, b).second && !before.contains({a, b})) met.emplace_back(a, b);
    }
    // Signals wait until the manifolds have been walked, since a handler may change the world.
    // Each body hears the other's velocity relative to its own: a target at rest hit at 80 gets 80
    // along the flight, the bullet the opposite.
    for (const auto& [a, b] : met) {
        a->collided(b->velocityBeforeStep_ - a->velocityBeforeStep_);
        b->collided(a->velocityBeforeStep_ - b->velocityBeforeStep_);
    }
}

RigidBody::RigidBody(std::unique_ptr<btCollisionShape> shape, float mass)
    : shape_(std::move(shape)), body_(mass, nullptr, shape_.get(), InertiaOf(*shape_, mass)) {
    body_.setUserPointer(this);
}

void RigidBody::Enabled() {
    simulation_ = Ref<PhysicsWorld>(node().GetInParents<PhysicsWorld>())->simulation_;
    simulation_->world.addRigidBody(&body_);
}

void RigidBody::Disabled() {
    // Clearing the pointer makes a second call harmless, as when the destructor follows an earlier
    // Disabled. The local copy keeps the world alive until the body is out.
    if (const auto simulation = std::exchange(simulation_, nullptr)) simulation->world.removeRigidBody(&body_);
}

}  // namespace physics_demo
