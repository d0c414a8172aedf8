/*
 * Runs a countdown on a repeating one-second timer over a shared State. Start notes the beginning,
 * and each tick passes the length less the elapsed time to Report, which calls the step or, once
 * the time left is negative, ends the countdown.
 */
#include "app/timer_count_down.h"

namespace game {

struct TimerCountDown::State {
    Ref<const Object> owner;
    Now now;
    TimeSpan timeGap;
    Step step;
    Finish finish;
    CountStatus status = CountStatus::Begin;
    Timer ticks;
    bool disposed = false;

    void Report(TimeSpan left) {
        // Exactly zero left is still a step; only a negative rest finishes.
        if (left >= TimeSpan::zero()) return step(left);
        status = CountStatus::Finished;
        // Status and ticks are settled before `finish` runs, so that callback already sees a
        // finished countdown.
        Dispose();
        finish();
    }

    void Dispose() {
        disposed = true;
        ticks.Cancel();
    }
};

TimerCountDown::TimerCountDown(const Object& owner, Now now, TimeSpan timeGap, Step step, Finish finish)
    : state_(std::make_shared<State>(State{owner, std::move(now), timeGap, std::move(step), std::move(finish)})) {}

TimerCountDown::TimerCountDown(const Object& owner, const Now& now, TimeSpan timeGap, DateTime startTime, Step step,
                               Finish finish)
    : TimerCountDown(owner, now, timeGap - (now() - startTime), std::move(step), std::move(finish)) {}

void TimerCountDown::Start() {
    // The callbacks may destroy this object, so they run on a share of its state.
    const auto state = state_;
    if (!state->owner) return;
    state->status = CountStatus::Counting;
    state->ticks.Cancel();
    if (!state->disposed) {
        const auto tick = [state, begin = state->now()] { state->Report(state->timeGap - (state->now() - begin)); };
        state->ticks = Every(*state->owner, 1, 1, tick, Clock::Real);
    }
    // Reported after the ticks are armed, so a Stop from inside this first step cancels them.
    state->Report(state->timeGap);
}

void TimerCountDown::Stop() {
    state_->Dispose();
}

TimerCountDown::CountStatus TimerCountDown::Status() const {
    return state_->status;
}

int TimerCountDown::GetSecondTimeGap() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(state_->timeGap).count());
}

}  // namespace game
