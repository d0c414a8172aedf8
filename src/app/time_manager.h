#pragma once

#include <string>

#include "app/prelude.h"
#include "engine/storage/date_time.h"

/// The clock for what counts calendar days, with the calendar operations and the texts for durations. It reads the
/// device clock once, when loading is complete, so changing that clock during a run does not move it.
namespace game::TimeManager {

void RequestCurrentTime();
DateTime GetCurrentRealTime();

bool IsPassTheDay(DateTime oldTime, DateTime currentTime);
DateTime ParseTimeStartDay(DateTime time);
/// The Monday of the week, from Sunday to Saturday, that holds `time`.
DateTime ParseTimeStartWeek(DateTime time);
DateTime GetLastDayOfMonth(DateTime time);
/// Whole seconds to the next midnight.
long long TimeLeftPassTheDay(DateTime currentTime);
/// Whole seconds between the two, in either order.
long long CaculateTime(DateTime oldTime, DateTime newTime);
/// The milliseconds of the difference, without its whole seconds.
long long CaculatePing(DateTime oldTime, DateTime newTime);

/// "00:05:07", "1:02:05", "1 Day 1 Hour".
std::string ShowTime(long long remainingTime);
/// "45", "5:07", "1:02:05"; from a day on the label is left alone.
void ShowTime(Label& remainingTime_Text, long long remainingTime);
/// Counts a label down; call it every frame.
void ShowTimeTextOptimal(float& remainingTime, float& timer, Label& textShow);
/// "42 s", "5m:09s", "2h:05m:09s".
std::string ToDateTimeString(long long seconds);
/// "45s", "12m", "12m05s", "1h", "2h30m15s".
std::string ShowHourMinuteSecondTime(float seconds);
/// "59m", "3h", "2h5m".
std::string ShowHourMinuteTime(long long mins);
/// "00:42"; "00:00" from a minute on.
std::string ShowMinutesTime(long long remainingTime);

}  // namespace game::TimeManager
