/*
 * Converts tick counts from the first midnight of year 1 to calendar fields, zone times, a packed
 * number and ISO text, and back. Readings made from ticks or fields pass through the tick
 * constructor, which clamps them to the calendar, so the other methods can rely on a count that is
 * not negative and fits in 62 bits. Both directions of zone conversion rest on ZoneOffsetAt, which
 * asks the system for the offset at one given moment.
 */
#include "engine/storage/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/host.h"

namespace engine {

namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year{1} / 1 / 1;
constexpr TimeSpan kLastTick = sys_days{year{10000} / 1 / 1} - kFirstDay - TimeSpan(1);
constexpr TimeSpan kUnixEpoch = sys_days{} - kFirstDay;
constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;

sys_days DayOf(const DateTime& time) {
    return kFirstDay + floor<days>(TimeSpan(time.ticks()));
}

/// How far the device's time zone is ahead of UTC at that moment.
TimeSpan ZoneOffsetAt(const DateTime& utc) {
    // Rounded down, not towards zero, so that a fraction of a second before 1970 stays in its own
    // second.
    const std::time_t unixTime = floor<seconds>(TimeSpan(utc.ticks()) - kUnixEpoch).count();
    std::tm local{};
    localtime_r(&unixTime, &local);
    // Whole minutes, which is all that the text form can hold.
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

// The offset depends on the UTC moment, which is not known yet, so the first lookup takes the
// local reading for UTC and the second corrects it. If a zone goes from +1 to +2 at 01:00 UTC,
// local 01:30 first gives +2, which leads to 23:30 UTC the day before, where the answer is +1.
TimeSpan ZoneOffsetOfLocal(const DateTime& local) {
    return ZoneOffsetAt(local - ZoneOffsetAt(local));
}

/// Reads a text from the front; after any mismatch, `ok` stays false.
struct Scanner {
    std::string_view rest;
    bool ok = true;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Takes exactly `digits` digits: a shorter run leaves the count above zero and fails, while a
    // longer one fails at the next expected character. A zero `followedBy` asks for no separator.
    // The value is returned even on failure, so `ok` must be checked before it is used.
    int Number(int digits, int max, char followedBy = 0) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
        ok = ok && digits == 0 && value <= max && (!followedBy || Skip(followedBy));
        return value;
    }
};

}  // namespace

TimeSpan FromSeconds(double seconds) {
    const double limit = static_cast<double>(kLastTick.count());
    // Clamped while still a double, since rounding a value beyond 64 bits has no defined result.
    // 1.5 seconds gives 15,000,000 ticks.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TimeSpan::period::den, -limit, limit)));
}

DateTime::DateTime(std::int64_t ticks, Kind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kLastTick.count())), kind_(kind) {}

// The date is not checked here: a day past the end of its month runs on into the next, so 30
// February 2027 becomes 2 March.
DateTime::DateTime(int y, int m, int d, int hour, int minute, int second, Kind kind)
    : DateTime(
          TimeSpan(sys_days{year{y} / m / d} - kFirstDay + hours(hour) + minutes(minute) + seconds(second)).count(),
          kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + microseconds(GetHost().clock());
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kUnixEpoch.count(), Kind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const {
    return *this - TimeOfDay();
}

TimeSpan DateTime::TimeOfDay() const {
    // Tick 0 is a midnight, so the remainder of whole days is the time since the last one.
    return TimeSpan(ticks_) % days(1);
}

DateTime DateTime::ToUtc() const {
    return kind_ == Kind::Utc ? *this : DateTime(ticks_ - ZoneOffsetOfLocal(*this).count(), Kind::Utc);
}

DateTime DateTime::ToLocal() const {
    return kind_ == Kind::Local ? *this : DateTime(ticks_ + ZoneOffsetAt(*this).count(), Kind::Local);
}

std::int64_t DateTime::ToBinary() const {
    const auto ticks = static_cast<std::uint64_t>(kind_ == Kind::Local ? ToUtc().ticks_ : ticks_);
    // Unspecified, Utc and Local are 0, 1 and 2, so their order in the enum is part of the stored
    // form. Local sets the topmost bit, which makes the number negative.
    return static_cast<std::int64_t>(ticks | static_cast<std::uint64_t>(kind_) << kKindShift);
}

DateTime DateTime::FromBinary(std::int64_t serial) {
    const auto bits = static_cast<std::uint64_t>(serial);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // A negative number has the Local bit set, and its UTC ticks are turned into the zone the
    // device has now. For the others the top bits are 0 or 1, both valid kinds.
    return serial < 0 ? DateTime(ticks, Kind::Utc).ToLocal() : DateTime(ticks, static_cast<Kind>(bits >> kKindShift));
}

std::string DateTime::ToIso() const {
    const hh_mm_ss time(TimeOfDay());
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), time.hours().count(),
                    time.minutes().count(), time.seconds().count(), time.subseconds().count());
    if (kind_ == Kind::Utc) text += 'Z';
    if (kind_ == Kind::Local) {
        const auto offset = duration_cast<minutes>(ZoneOffsetOfLocal(*this)).count();
        // The sign is written apart from the digits: minus 30 minutes has 0 whole hours, which
        // could not carry it. Minus 90 gives "-01:30".
        text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    Scanner in{text};
    const int y = in.Number(4, 9999, '-'), m = in.Number(2, 12, '-'), d = in.Number(2, 31, 'T');
    const int hour = in.Number(2, 23, ':'), minute = in.Number(2, 59, ':'), second = in.Number(2, 59);
    // The limits above let 30 February through, so the whole date is checked before a DateTime is
    // made of it.
    if (!in.ok || y < 1 || !(year{y} / m / d).ok()) return std::nullopt;

    DateTime time(y, m, d, hour, minute, second);
    if (in.Skip('.')) {
        // Each decimal is worth a tenth of the one before: ".25" adds 2 × 1,000,000 and 5 ×
        // 100,000 ticks. After the seventh, `place` is zero, so further digits are read but add
        // nothing.
        for (TimeSpan place = milliseconds(100); in.AtDigit(); place /= 10) time = time + place * in.Number(1, 9);
    }
    if (in.Skip('Z')) {
        time.kind_ = Kind::Utc;
    } else if (const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0) {
        const int offsetHours = in.Number(2, 23, ':'), offsetMinutes = in.Number(2, 59);
        // `time` has no kind yet, so once the offset is taken off, ToLocal reads it as UTC:
        // 09:00+02:00 is 07:00 UTC, then the device's local time.
        time = (time - minutes(sign * (offsetHours * 60 + offsetMinutes))).ToLocal();
    }
    return in.ok && in.rest.empty() ? std::optional(time) : std::nullopt;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is clamped before the sum, which then stays within 64 bits; the constructor clamps
    // the sum.
    return DateTime(ticks_ + std::clamp(span, -kLastTick, kLastTick).count(), kind_);
}

}  // namespace engine
