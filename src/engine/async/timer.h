#pragma once

#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace engine {

namespace detail {
struct TimerState;
}

/// A delayed or repeating call. Unlike a routine it goes on while its owner is inactive; it ends when the owner is
/// destroyed or goes back to its pool. Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    explicit Timer(Ref<detail::TimerState> state) : state_(state) {}

    bool IsPending() const;
    void Cancel() const;

private:
    Ref<detail::TimerState> state_;
};

Timer After(const Object& owner, float delay, std::function<void()> call, Clock clock = Clock::Game);
/// First after `delay`, then every `period`, and at most once a frame.
Timer Every(const Object& owner, float delay, float period, std::function<void()> call, Clock clock = Clock::Game);

}  // namespace engine
