#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// To the nearest tick, and no longer than the calendar.
TimeSpan FromSeconds(double seconds);

/// A reading of a clock, from the year 1 to the year 9999, and the kind of clock it was read from. Readings are
/// compared and subtracted as they stand, whatever their kinds. Arithmetic stops at the ends of the calendar.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    /// 0001-01-01 00:00.
    DateTime() = default;
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

    /// The device clock, in the device's time zone or in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    /// 1970-01-01 00:00 UTC.
    static DateTime UnixEpoch();

    std::int64_t ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    /// A reading of no kind is taken to be of the other one.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    /// The ticks in the low 62 bits and the kind in the top two. A local reading is stored as its UTC ticks.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t serial);

    /// "2027-01-04T09:00:00.0000000", followed by "Z" in UTC and by the offset ("+02:00") in local time.
    std::string ToIso() const;
    /// Reads that form, with any number of decimals. A text with an offset becomes the device's local time.
    static std::optional<DateTime> FromIso(std::string_view text);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace engine
