#pragma once

#include "app/prelude.h"
#include "engine/storage/date_time.h"

namespace game {

/// A single-use countdown that reports the time left at once and then every second of real time. The time left is
/// read from a clock at each tick, so a pause costs no accuracy. It stops when it or its owner is destroyed, and may be
/// replaced from inside its own callbacks:
///
///     timer_.emplace(*this, DateTime::Now, end - DateTime::Now(), showTimeLeft, refresh).Start();
class TimerCountDown final {
public:
    enum class CountStatus { Begin, Counting, Finished };
    using Now = std::function<DateTime()>;
    using Step = std::function<void(TimeSpan left)>;
    using Finish = std::function<void()>;

    TimerCountDown(const Object& owner, Now now, TimeSpan timeGap, Step step, Finish finish);
    /// For a countdown that already began at `startTime`.
    TimerCountDown(const Object& owner, const Now& now, TimeSpan timeGap, DateTime startTime, Step step, Finish finish);
    TimerCountDown(const TimerCountDown&) = delete;
    TimerCountDown& operator=(const TimerCountDown&) = delete;
    ~TimerCountDown() { Stop(); }

    void Start();
    void Stop();
    void Dispose() { Stop(); }

    CountStatus Status() const;
    /// The whole length, not the time left.
    int GetSecondTimeGap() const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

namespace SimpleTimer {

/// A countdown that its owner runs down by hand.
class Timer final {
public:
    float Countdown() const { return countdown_; }
    void SetTime(float time) { countdown_ = time; }
    void Counting(float deltaTime) {
        if (countdown_ > 0) countdown_ -= deltaTime;
    }
    bool IsFinish() const { return countdown_ <= 0; }

private:
    float countdown_ = 0;
};

}  // namespace SimpleTimer

}  // namespace game
