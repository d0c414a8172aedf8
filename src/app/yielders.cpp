/*
 * Keeps the shared waits in per-run state, one for each duration and one each for the frame's end
 * and the next fixed step.
 */
#include "app/yielders.h"

#include <map>

namespace game::Yielders {

namespace {

engine::detail::Awaiter NextFixedStep() {
    // Rounds down to a step boundary, then moves on past those already reached.
    double due = std::floor(Time::Now() / Time::kFixedStep) * Time::kFixedStep;
    while (Time::HasReached(due)) due += Time::kFixedStep;
    return Seconds(static_cast<float>(due - Time::Now()));
}

struct Waits {
    // A map keeps its entries in place as others are added, so references from Get stay valid.
    std::map<float, SharedWait> timeInterval;
    SharedWait endOfFrame{engine::EndOfFrame}, fixedStep{NextFixedStep};
};

}  // namespace

const SharedWait& Get(float seconds) {
    SharedWait& wait = RunState<Waits>().timeInterval[seconds];
    if (!wait.start) wait.start = [seconds] { return Seconds(seconds); };
    return wait;
}

const SharedWait& EndOfFrame() {
    return RunState<Waits>().endOfFrame;
}

const SharedWait& FixedStep() {
    return RunState<Waits>().fixedStep;
}

}  // namespace game::Yielders
