#pragma once

#include <optional>

#include "app/timer_count_down.h"

namespace game {

/// A time left, in the parts that a label shows.
struct ClockFace {
    long long hours, minutes, seconds;
};

/// Counts down to a saved moment. Every tick asks for the time left afresh, so it follows whatever correction was made
/// for a device clock that has moved.
class LootCountdown final {
public:
    /// Shows the time at once, or finishes at once when none is left.
    void Start(const Object& owner, std::function<TimeSpan()> timeLeft, std::function<void(ClockFace)> show,
               std::function<void()> finish);
    void Stop() { timer_.reset(); }

private:
    std::optional<TimerCountDown> timer_;
};

}  // namespace game
