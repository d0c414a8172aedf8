/*
 * Derives the current time from one stored reading of the wall clock plus the real seconds that
 * have passed since, and does calendar arithmetic and duration texts on values passed in.
 * RequestCurrentTime stores the reading in per-run state and GetCurrentRealTime adds to it; the
 * other functions keep nothing between calls. The calendar functions cut times down to dates
 * first, and most text functions split a count of seconds through Parts and differ in the units
 * they leave out.
 */
#include "app/time_manager.h"

#include <array>

#include "engine/ui/label.h"

namespace game {

namespace {

using std::chrono::days;
using std::chrono::duration_cast;

constexpr long long kMinute = 60, kHour = 3600, kDay = 86400;

// The two readings belong to the same moment. Replacing one without the other would shift every
// time computed from them.
struct Baseline {
    DateTime serverTime = DateTime::Now();
    double timeRecieve = 0;
};

// 3725 seconds give h 1, m 2 and s 5. Hours are not wrapped at 24, so 90000 gives h 25, and
// ShowTime takes its days from that.
struct Parts {
    long long h, m, s;

    explicit Parts(long long seconds) : h(seconds / kHour), m(seconds % kHour / kMinute), s(seconds % kMinute) {}
};

/// Unlike a padded format, this also puts the zero before a minus sign.
std::string Padded(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void TimeManager::RequestCurrentTime() {
    RunState<Baseline>() = {DateTime::Now(), Time::Now(Clock::Real)};
}

DateTime TimeManager::GetCurrentRealTime() {
    const auto& baseline = RunState<Baseline>();
    // With a baseline of 10:00:00 taken at real second 12, a call at real second 72 gives
    // 10:01:00.
    return baseline.serverTime + FromSeconds(Time::Now(Clock::Real) - baseline.timeRecieve);
}

bool TimeManager::IsPassTheDay(DateTime oldTime, DateTime currentTime) {
    // Only the dates count: 23:59 to 00:01 passes the day after two minutes, while 00:01 to 23:59
    // of one date does not.
    return currentTime.Date() > oldTime.Date();
}

DateTime TimeManager::ParseTimeStartDay(DateTime time) {
    return time.Date();
}

DateTime TimeManager::ParseTimeStartWeek(DateTime time) {
    constexpr std::array kNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    Log::Info("time.DayOfWeek {}", kNames.at(time.DayOfWeek()));
    // Days count from 0 for Sunday, so Wednesday, 3, goes back two days and Sunday goes forward
    // one.
    return time.Date() + days(1 - time.DayOfWeek());
}

DateTime TimeManager::GetLastDayOfMonth(DateTime time) {
    const auto last = std::chrono::year{time.Year()} / time.Month() / std::chrono::last;
    // From 10 February 2024 the last day is 29, so 19 days are added; `last` takes care of leap
    // years.
    return time.Date() + days(static_cast<int>(static_cast<unsigned>(last.day())) - time.Day());
}

long long TimeManager::TimeLeftPassTheDay(DateTime currentTime) {
    // Exactly at midnight this gives 86400, not 0.
    return CaculateTime(currentTime, currentTime.Date() + days(1));
}

long long TimeManager::CaculateTime(DateTime oldTime, DateTime newTime) {
    return std::abs(duration_cast<std::chrono::seconds>(newTime - oldTime).count());
}

long long TimeManager::CaculatePing(DateTime oldTime, DateTime newTime) {
    // The remainder keeps its sign: 2350 ms gives 350, and the same times swapped give -350.
    return duration_cast<std::chrono::milliseconds>(newTime - oldTime).count() % 1000;
}

std::string TimeManager::ShowTime(long long remainingTime) {
    const auto [h, m, s] = Parts(remainingTime);
    if (remainingTime < kMinute) return "00:00:" + Padded(remainingTime);
    if (remainingTime < kHour) return fmt::format("00:{:02}:{:02}", m, s);
    if (remainingTime < kDay) return fmt::format("{}:{:02}:{:02}", h, m, s);
    return fmt::format("{} Day {} Hour", h / 24, h % 24);
}

void TimeManager::ShowTime(Label& remainingTime_Text, long long remainingTime) {
    if (remainingTime < kMinute) {
        remainingTime_Text.SetNumber(remainingTime);
    } else if (remainingTime < kHour) {
        remainingTime_Text.SetText(fmt::format("{}:{:02}", remainingTime / kMinute, remainingTime % kMinute));
    } else if (remainingTime < kDay) {
        remainingTime_Text.SetText(ShowTime(remainingTime));
    }
}

void TimeManager::ShowTimeTextOptimal(float& remainingTime, float& timer, Label& textShow) {
    remainingTime -= Time::Delta(Clock::Real);
    timer += Time::Delta(Clock::Real);
    // Above a day the text shows nothing finer than hours, so it is rewritten hourly, otherwise
    // each second. The caller must keep `timer` between frames.
    if (timer < (remainingTime > kDay ? kHour : 1)) return;
    textShow.SetText(ShowTime(static_cast<long long>(remainingTime)));
    timer = 0;
}

std::string TimeManager::ToDateTimeString(long long seconds) {
    const auto [h, m, s] = Parts(seconds);
    if (h > 0) return fmt::format("{}h:{:02}m:{:02}s", h, m, s);
    return m > 0 ? fmt::format("{}m:{:02}s", m, s) : fmt::format("{} s", s);
}

std::string TimeManager::ShowHourMinuteSecondTime(float seconds) {
    const auto [h, m, s] = Parts(static_cast<long long>(seconds));
    if (h > 0) return m > 0 ? fmt::format("{}h{:02}m{:02}s", h, m, s) : fmt::format("{}h", h);
    // Seconds of zero are dropped: 720 gives "12m", 725 gives "12m05s".
    if (m > 0) return s > 0 ? fmt::format("{}m{:02}s", m, s) : fmt::format("{}m", m);
    return fmt::format("{}s", s);
}

std::string TimeManager::ShowHourMinuteTime(long long mins) {
    if (mins < 60) return fmt::format("{}m", mins);
    return mins % 60 == 0 ? fmt::format("{}h", mins / 60) : fmt::format("{}h{}m", mins / 60, mins % 60);
}

std::string TimeManager::ShowMinutesTime(long long remainingTime) {
    return "00:" + Padded(remainingTime < kMinute ? remainingTime : 0);
}

}  // namespace game
