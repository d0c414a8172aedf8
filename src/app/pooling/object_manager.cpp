/*
 * Passes spawns and returns on to the scene's PoolController.
 */
#include "app/pooling/object_manager.h"

#include "app/pooling/pool_controller.h"

namespace game {

Node& ObjectManager::SpawnNode(const Template& what, Node& parent) {
    Node* instance = PoolController::Instance().SpawnObject(what, &parent);
    // An empty template yields null, which a reference cannot express.
    if (!instance) throw std::logic_error("the object manager lacks a template for " + parent.Path());
    return *instance;
}

void ObjectManager::DesTroysGameOject(Node& obj) {
    // Existing, unlike Instance, does not create a controller just to return a node.
    if (auto* pools = PoolController::Existing()) pools->DespawnObject(obj);
}

}  // namespace game
