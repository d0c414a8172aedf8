/*
 * Advances the real and game clocks once a frame and doles out fixed steps from game time.
 */
#include "engine/core/time.h"

#include "engine/core/frame.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

struct Clocks {
    double real = 0, game = 0, fixed = 0;
    float realDelta = 0, gameDelta = 0, scale = 1;
    long frame = 0;
};

}  // namespace

float Time::Delta(Clock clock) {
    const auto& clocks = RunState<Clocks>();
    return clock == Clock::Game ? clocks.gameDelta : clocks.realDelta;
}

double Time::Now(Clock clock) {
    const auto& clocks = RunState<Clocks>();
    return clock == Clock::Game ? clocks.game : clocks.real;
}

long Time::FrameCount() {
    return RunState<Clocks>().frame;
}

float Time::Scale() {
    return RunState<Clocks>().scale;
}

void Time::SetScale(float scale) {
    RunState<Clocks>().scale = std::max(scale, 0.f);
}

void detail::AdvanceTime(float seconds) {
    auto& clocks = RunState<Clocks>();
    seconds = std::max(seconds, 0.f);
    // Capped before scaling: a stall of 0.5 s at scale 2 gives deltas of 0.1 and 0.2, while the
    // real clock gains 0.5.
    clocks.realDelta = std::min(seconds, Time::kLongestFrame);
    clocks.gameDelta = clocks.realDelta * clocks.scale;
    clocks.real += seconds;
    clocks.game += clocks.gameDelta;
    ++clocks.frame;
}

bool detail::TakeFixedStep() {
    auto& clocks = RunState<Clocks>();
    // Called until it returns false, it catches up with game time: a game clock 0.1 s ahead gives
    // five steps.
    if (!Time::HasReached(clocks.fixed + Time::kFixedStep)) return false;
    clocks.fixed += Time::kFixedStep;
    return true;
}

}  // namespace engine
