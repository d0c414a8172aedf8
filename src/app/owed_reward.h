#pragma once

#include <cstdint>
#include <functional>

namespace game {

/// A handle to a reward that the player has earned and not yet received. The reward is granted exactly once: by Grant,
/// or else just before the scene ends or the whole state is saved. Dropping the handle changes nothing.
///
///     owed_ = OwedReward([items] { for (const auto& item : items) item.Claim(); });
///     ...
///     owed_.Grant();
class OwedReward {
public:
    /// Nothing is owed.
    OwedReward() = default;
    /// `grant` may outlive whoever shows the reward, so let it capture values and Refs only. It may owe more rewards.
    explicit OwedReward(std::function<void()> grant);

    bool IsOwed() const;
    /// Does nothing, and answers false, when the reward is no longer owed.
    bool Grant() const;
    /// Strikes the reward off, for a caller that hands it on in another form. False when it is no longer owed.
    bool Take() const;

    /// Oldest first, until nothing is owed.
    static void GrantAll();
    /// Whether any reward is still owed, in this scene or one before it.
    static bool AnyOwed();

private:
    std::uint64_t id_ = 0;
};

}  // namespace game
