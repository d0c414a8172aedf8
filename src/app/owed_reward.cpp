#include "app/owed_reward.h"

#include <map>

#include "data/data_manager.h"

namespace game {

namespace {

/// Stands in every scene in which something was owed. When it is disabled the scene is ending, but all of the scene
/// can still be reached.
class Settlement final : public Component {
public:
    void Enabled() override {
        if (auto* data = DataManager::Existing()) data->beforeSave.Add(*this, &OwedReward::GrantAll);
    }
    void Disabled() override { OwedReward::GrantAll(); }
};

struct Debts {
    std::map<std::uint64_t, std::function<void()>> grants;
    std::uint64_t lastId = 0;
    Ref<Settlement> settlement;
};

}  // namespace

OwedReward::OwedReward(std::function<void()> grant) {
    auto& debts = RunState<Debts>();
    id_ = ++debts.lastId;
    debts.grants[id_] = std::move(grant);
    if (!debts.settlement) debts.settlement = Scenes::Current().AddChild("Settlement").Add<Settlement>();
}

bool OwedReward::IsOwed() const {
    return RunState<Debts>().grants.contains(id_);
}

bool OwedReward::Grant() const {
    const auto debt = RunState<Debts>().grants.extract(id_);
    if (debt) debt.mapped()();
    return !debt.empty();
}

bool OwedReward::Take() const {
    return RunState<Debts>().grants.erase(id_) > 0;
}

void OwedReward::GrantAll() {
    auto& grants = RunState<Debts>().grants;
    while (!grants.empty()) Guarded("Granting a reward", grants.extract(grants.begin()).mapped());
}

bool OwedReward::AnyOwed() {
    return !RunState<Debts>().grants.empty();
}

}  // namespace game
