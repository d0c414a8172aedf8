/*
 * Drives a TimerCountDown by the caller's time left instead of the bare device clock.
 */
#include "home/loot/loot_countdown.h"

namespace game {

void LootCountdown::Start(const Object& owner, std::function<TimeSpan()> timeLeft, std::function<void(ClockFace)> show,
                          std::function<void()> finish) {
    const TimeSpan length = timeLeft();
    // The timer's clock is the fixed end minus the time left: of 60 seconds, 45 left read as 15
    // gone.
    const auto now = [end = DateTime::Now() + length, timeLeft] { return end - timeLeft(); };
    const auto step = [show](TimeSpan left) {
        // Rounds to the nearest second, so 59.6 seconds show as one minute.
        const std::chrono::hh_mm_ss parts(std::chrono::round<std::chrono::seconds>(left));
        show({parts.hours().count(), parts.minutes().count(), parts.seconds().count()});
    };
    timer_.emplace(owner, now, length, step, std::move(finish)).Start();
}

}  // namespace game
