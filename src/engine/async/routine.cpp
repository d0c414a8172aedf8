/*
 * Runs coroutines across frames. A started routine runs until a wait calls Suspend, which notes
 * the frame to continue and what it waits for; a later pass resumes it there once that is due. One
 * pass serves ordinary waits and another the end of the frame, and each then removes routines that
 * have finished, were stopped or lost their owner.
 */
#include "engine/async/routine.h"

#include <memory>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/type_name.h"

namespace engine {

// `next` is initialised from `routine` and must stay declared after it. It begins as the routine's
// own frame, with a no-op as the caller to return to at the end.
struct detail::RunningRoutine final : Object {
    RunningRoutine(const Object& routineOwner, Routine body)
        : owner(routineOwner), routine(std::move(body)), next(routine.await_suspend(std::noop_coroutine())) {}

    bool IsRunning() const { return !stopped && owner && !routine.await_ready(); }

    Ref<const Object> owner;
    Routine routine;
    /// The innermost of the routines that are awaiting each other.
    std::coroutine_handle<> next;
    Wait wait;
    long suspendedInFrame = 0;
    bool stopped = false;
};

namespace {

using detail::RunningRoutine;

struct Routines {
    std::vector<std::unique_ptr<RunningRoutine>> all;
    RunningRoutine* current = nullptr;
};

/// Runs `step` for a routine; an exception ends the routine as a fault.
template <class Step>
void Attempt(RunningRoutine& running, Step step) {
    try {
        step();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        // Marked as stopped so that the sweep removes it, while the other routines carry on.
        running.stopped = true;
        ReportFault(fmt::format("a routine of {}: {}", TypeName(typeid(*running.owner.get())), error.what()));
    }
}

// A routine can start another while it runs, so the outer one is put back as `current` afterwards;
// Suspend relies on that to record the wait on the right routine. An exception from the body is
// held in its promise until await_resume rethrows it here.
void Resume(RunningRoutine& running) {
    auto& routines = RunState<Routines>();
    RunningRoutine* outer = std::exchange(routines.current, &running);
    running.next.resume();
    routines.current = outer;
    if (running.routine.await_ready()) Attempt(running, [&] { running.routine.await_resume(); });
}

bool IsDue(const RunningRoutine& running, bool endOfFrame) {
    const detail::Wait& wait = running.wait;
    if (wait.endOfFrame != endOfFrame) return false;
    if (endOfFrame) return true;
    // Makes NextFrame work: its `until` of 0 has long passed, and only this check holds it back
    // until another frame.
    if (running.suspendedInFrame == Time::FrameCount()) return false;
    return wait.condition ? wait.condition() : Time::HasReached(wait.until, wait.clock);
}

void RunPass(bool endOfFrame) {
    auto& all = RunState<Routines>().all;
    // The count is fixed first, so routines added during the pass wait for a later one. Growth of
    // the list may move the pointers but not the routines, which keeps `running` valid.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        RunningRoutine& running = *all[i];
        if (!running.IsRunning()) continue;
        Attempt(running, [&] {
            if (IsDue(running, endOfFrame)) Resume(running);
        });
    }
    std::erase_if(all, [](const auto& running) { return !running->IsRunning(); });
}

}  // namespace

void detail::Suspend(std::coroutine_handle<> frame, Wait wait) {
    RunningRoutine& running = *RunState<Routines>().current;
    // The frame may belong to an awaited inner routine. Resuming it directly works because its end
    // hands control back to its caller.
    running.next = frame;
    running.wait = std::move(wait);
    running.suspendedInFrame = Time::FrameCount();
}

RoutineHandle detail::AddRoutine(const Object& owner, Routine routine) {
    auto& all = RunState<Routines>().all;
    return RoutineHandle(*all.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))));
}

void detail::RunRoutines() {
    RunPass(false);
}

void detail::RunEndOfFrameRoutines() {
    RunPass(true);
}

void detail::DropRoutines() {
    // The list is emptied before the routines are destroyed, so destructors that reach it find no
    // half-destroyed entries.
    std::exchange(RunState<Routines>().all, {});
}

bool RoutineHandle::IsRunning() const {
    return routine_ && routine_->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only a mark, as the routine may be the one running now; its frame is destroyed in a sweep.
    if (routine_) routine_->stopped = true;
}

void RoutineHandle::Begin() const {
    // Runs up to the first wait at once. The handle must not be empty.
    Resume(*routine_);
}

detail::Awaiter Seconds(float seconds) {
    return detail::Awaiter({.until = Time::Now() + seconds});
}

detail::Awaiter RealSeconds(float seconds) {
    return detail::Awaiter({.clock = Clock::Real, .until = Time::Now(Clock::Real) + seconds});
}

detail::Awaiter NextFrame() {
    return detail::Awaiter({});
}

detail::Awaiter EndOfFrame() {
    return detail::Awaiter({.endOfFrame = true});
}

detail::Awaiter Until(std::function<bool()> condition) {
    return detail::Awaiter({.condition = std::move(condition)});
}

}  // namespace engine
