/*
 * Keeps delayed and repeating calls in one list and runs those that are due each time RunTimers is
 * called. Handles only refer to an entry; cancelling marks it, and the sweep after the loop
 * removes it, as it does when the lease on the owner has ended.
 */
#include "engine/async/timer.h"

#include <optional>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {

struct detail::TimerState final : Object {
    explicit TimerState(const Object& owner) : lease(owner) {}

    bool IsPending() const { return !ended && lease; }

    Lease lease;
    std::function<void()> call;
    Clock clock = Clock::Game;
    double due = 0;
    std::optional<float> period;
    bool ended = false;
};

namespace {

using Timers = std::vector<std::unique_ptr<detail::TimerState>>;

Timer Schedule(const Object& owner, float delay, std::optional<float> period, std::function<void()> call, Clock clock) {
    // Entries are held by pointer, so a call that schedules another timer does not move the one
    // being run.
    auto& timer = *RunState<Timers>().emplace_back(std::make_unique<detail::TimerState>(owner));
    timer.call = std::move(call);
    timer.clock = clock;
    timer.due = Time::Now(clock) + delay;
    timer.period = period;
    return Timer(timer);
}

}  // namespace

bool Timer::IsPending() const {
    return state_ && state_->IsPending();
}

void Timer::Cancel() const {
    if (state_) state_->ended = true;
}

Timer After(const Object& owner, float delay, std::function<void()> call, Clock clock) {
    return Schedule(owner, delay, std::nullopt, std::move(call), clock);
}

Timer Every(const Object& owner, float delay, float period, std::function<void()> call, Clock clock) {
    return Schedule(owner, delay, period, std::move(call), clock);
}

void detail::RunTimers() {
    auto& timers = RunState<Timers>();
    // Timers added by a call in this loop are first looked at in the next run.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        TimerState& timer = *timers[i];
        if (!timer.IsPending() || !Time::HasReached(timer.due, timer.clock)) continue;
        if (timer.period) {
            // Counting from the due time keeps the rhythm: due at 10 with a period of 0.5, a call
            // at 10.02 is followed by one at 10.5. After a stall until 12.3 the next is at 12.8.
            timer.due += *timer.period;
            // Calls that were missed during a stall are dropped.
            if (Time::HasReached(timer.due, timer.clock)) timer.due = Time::Now(timer.clock) + *timer.period;
        } else {
            timer.ended = true;
        }
        // The timer is rescheduled or ended before its call, so a Cancel from inside the call
        // still holds.
        Guarded("a timer", timer.call);
    }
    // Erasing inside the loop would shift the indices and could destroy a function while it runs.
    std::erase_if(timers, [](const auto& timer) { return !timer->IsPending(); });
}

}  // namespace engine
