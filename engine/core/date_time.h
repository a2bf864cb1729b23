#pragma once
// DateTime and TimeSpan: a calendar date-time and a duration, both counted in ticks of 100 ns.
//
// DateTime counts ticks since 0001-01-01 00:00:00 in the proleptic Gregorian calendar, up to
// 9999-12-31 23:59:59.9999999; it carries no time zone (Now() is the device's local wall clock).
// The game clock, the bills' due days and the date labels use it. Values are immutable: the Add*
// calls return a new value.
//
// Nothing here crashes on bad input: a date that does not exist is refused by TryCreate (the
// constructor logs once and gives MinValue), and arithmetic that would leave the representable range
// stops at MinValue/MaxValue with one log line.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // hours, minutes and seconds may be out of their usual ranges (90 minutes is fine).
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    // From a count of the unit, rounded to the nearest millisecond (like DateTime's Add*). NaN gives
    // zero and values past the range saturate, each with one log line.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t ticks() const { return ticks_; }
    // Whole-unit components; each carries the sign of the span (-90 minutes: hours -1, minutes -30).
    constexpr int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    // The whole span in the unit, with fraction.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // The given local date-time. An invalid one (see IsValid) logs once and gives MinValue; use
    // TryCreate where the fields come from a save or the player.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    // Ticks outside 0..MaxTicks are clamped.
    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime d;
        d.ticks_ = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
        return d;
    }

    // Year 1..9999, month 1..12, day within the month, hour 0..23, minute and second 0..59,
    // millisecond 0..999.
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static bool IsLeapYear(int year);
    // 28..31; 0 for a month or year out of range.
    static int DaysInMonth(int year, int month);

    // The device's local date and time (to the millisecond), and its date at midnight.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    constexpr int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek dayOfWeek() const;
    // 1..366.
    int dayOfYear() const;
    // Midnight of the same day.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    // Time since midnight.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Each rounds value × unit to the nearest whole millisecond (half away from zero) before adding,
    // which is what the game clock's per-frame advance relies on.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.ticks()); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Formats with these tokens (longest match first); every other character is copied as it is,
    // text in single quotes is copied without the quotes, and a backslash copies the next character:
    //   yyyy four-digit year   yy two-digit year
    //   MM month 01..12        M  month 1..12
    //   dd day 01..31          d  day 1..31
    //   HH hour 00..23         H  hour 0..23
    //   mm minute 00..59       m  minute 0..59
    //   ss second 00..59       s  second 0..59
    //   fff milliseconds 000..999
    // So "HH:mm" gives "07:05" and "dd.MM.yyyy" gives "09.03.2024".
    std::string ToString(std::string_view format) const;
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
