#include "engine/core/spawn_pool.h"

#include "engine/async/timer.h"
#include "engine/core/log.h"

namespace engine {

/// Marks the root of an instance, and remembers how its template laid it out.
class SpawnPool::Member final : public Component {
public:
    Member(SpawnPool& owner, std::string templateName, const Node& root)
        : pool(owner),
          key(std::move(templateName)),
          position_(root.position),
          scale_(root.scale),
          rotation_(root.rotation) {}

    void RestoreLayout() const {
        node().position = position_;
        node().scale = scale_;
        node().rotation = rotation_;
    }

    Ref<SpawnPool> pool;
    std::string key;
    bool isOut = false;

private:
    Vec2 position_, scale_;
    float rotation_;
};

namespace {

/// Visits a tree, but not the instances of pools that were put inside it: those have lives of their own.
template <class Member, class Visit>
void ForEachOwnNode(Node& node, const Visit& visit) {
    visit(node);
    for (Node* child : node.Children()) {
        if (!child->Get<Member>()) ForEachOwnNode<Member>(*child, visit);
    }
}

template <class Member>
std::vector<Component*> OwnComponents(Node& instance) {
    std::vector<Component*> all;
    ForEachOwnNode<Member>(instance, [&](Node& node) {
        for (const auto& component : node.components()) all.push_back(component.get());
    });
    return all;
}

}  // namespace

Node& SpawnPool::Spawn(const Template& what, Node* parent) {
    return Activate(Take(what, parent));
}

Node& SpawnPool::Spawn(const Template& what, Node* parent, Vec2 worldPosition) {
    Node& instance = Take(what, parent);
    instance.SetWorldPosition(worldPosition);
    return Activate(instance);
}

void SpawnPool::Prepare(const Template& what) {
    auto& waiting = waiting_[what.name];
    std::erase_if(waiting, [](const Ref<Node>& instance) { return !instance; });
    if (waiting.empty()) waiting.emplace_back(Build(what, WaitingRoom()));
}

/// An inactive child that lies over the pool's own rectangle, so that what waits there is laid out as it would be on
/// the pool, and whatever walks the tree passes all of it at once.
Node& SpawnPool::WaitingRoom() {
    if (!waitingRoom_) {
        Node& room = node().AddChild("Waiting");
        room.Stretch();
        room.SetActive(false);
        waitingRoom_ = room;
    }
    return *waitingRoom_;
}

Node& SpawnPool::Build(const Template& what, Node& home) {
    Node& instance = home.AddChild(what.name);
    instance.SetActive(false);
    what.build(instance);
    instance.Add<Member>(*this, what.name, instance);
    return instance;
}

Node& SpawnPool::Take(const Template& what, Node* parent) {
    Node& home = parent ? *parent : node();
    auto& waiting = waiting_[what.name];
    std::erase_if(waiting, [](const Ref<Node>& instance) { return !instance; });
    if (waiting.empty()) return Build(what, home);

    // The one that has waited longest, so that whatever still remembers its last life has had time to let go.
    Node& instance = *waiting.front();
    waiting.erase(waiting.begin());
    instance.SetParent(home);
    instance.BringToFront();
    instance.Require<Member>().RestoreLayout();
    return instance;
}

Node& SpawnPool::Activate(Node& instance) {
    std::erase_if(spawned_, [](const Ref<Node>& other) { return !other; });
    spawned_.emplace_back(instance);
    instance.Require<Member>().isOut = true;
    instance.SetActive(true);
    for (Component* component : OwnComponents<Member>(instance)) Guarded("Spawned", [&] { component->Spawned(*this); });
    return instance;
}

void SpawnPool::Despawn(Node& instance) {
    if (!IsSpawned(instance)) return;
    auto& member = instance.Require<Member>();
    member.isOut = false;
    std::erase(spawned_, Ref<Node>(instance));

    const auto components = OwnComponents<Member>(instance);
    for (Component* component : components) Guarded("Despawned", [&] { component->Despawned(); });
    instance.SetActive(false);
    for (Component* component : components) component->CancelPending();
    ForEachOwnNode<Member>(instance, [](Node& part) { part.CancelPending(); });

    instance.SetParent(WaitingRoom());
    waiting_[member.key].emplace_back(instance);
}

void SpawnPool::Despawn(Node& instance, float delay) {
    if (!IsSpawned(instance)) return;
    After(instance, delay, [pool = Ref<SpawnPool>(*this), &instance] {
        if (pool) pool->Despawn(instance);
    });
}

void SpawnPool::DespawnAll() {
    for (const auto& instance : std::vector(spawned_)) {
        if (instance) Despawn(*instance);
    }
}

bool SpawnPool::IsSpawned(const Node& instance) const {
    const auto* member = instance.Get<Member>();
    return member && member->isOut && member->pool.get() == this;
}

}  // namespace engine
