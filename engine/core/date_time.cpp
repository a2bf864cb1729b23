/*
 * Converts between calendar fields and a single tick count, and does all arithmetic on that count.
 * Dates go through a zero-based day number built on <chrono>, while the time of day is plain
 * multiples of ticks. TryCreate is the checked way in from fields, used by both the constructor
 * and Now. Every fractional duration passes through RoundedTicks before AddTicks applies it, so
 * rounding and clamping each live in one place.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/debug.h"

namespace engine {
namespace chr = std::chrono;

namespace {

// Days from the civil epoch of <chrono> (1970-01-01) to 0001-01-01; <chrono>'s calendar is the
// proleptic Gregorian one, the same as ours.
const int64_t kEpochDay = chr::sys_days(chr::year(1) / chr::January / 1).time_since_epoch().count();

// Zero-based day index: 0001-01-01 gives 0 and 0001-02-01 gives 31. The fields must already form a
// real date, because <chrono> gives no useful day count for others; TryCreate validates before
// calling.
int64_t DayNumber(int year, int month, int day) {
    chr::sys_days d =
        chr::year(year) / chr::month(static_cast<unsigned>(month)) / chr::day(static_cast<unsigned>(day));
    return d.time_since_epoch().count() - kEpochDay;
}

// The inverse of DayNumber. The division drops the time of day, and as DateTime ticks are never
// negative, truncation always lands on the right day.
chr::year_month_day Civil(int64_t ticks) {
    return chr::year_month_day(chr::sys_days(chr::days(ticks / TimeSpan::TicksPerDay + kEpochDay)));
}

// value × ticksPerUnit rounded to whole milliseconds, half away from zero. NaN gives 0 and values past
// what any DateTime could absorb saturate; both are logged once, as they mean a broken caller.
int64_t RoundedTicks(double value, int64_t ticksPerUnit) {
    // Tested first because NaN compares false with everything: it would slip past the limit check
    // below and reach the integer cast, which is undefined for it.
    if (std::isnan(value)) {
        Debug::LogOnce("DateTime:nan", LogLevel::Error, "DateTime: a NaN duration was treated as zero");
        return 0;
    }
    // For 1.5 seconds the factor is 1000, giving 1500 ms and in the end 15,000,000 ticks.
    double millis = value * (static_cast<double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond);
    // Shifting by half and cutting towards zero treats both signs alike: 2.5 becomes 3 and -2.5
    // becomes -3.
    millis = millis >= 0 ? std::floor(millis + 0.5) : std::ceil(millis - 0.5);
    // Twice the whole calendar is more than any addition can use and still fits in int64 ticks.
    constexpr double kLimit = 2.0 * DateTime::MaxTicks / TimeSpan::TicksPerMillisecond;
    // Infinities end up here too. The clamp has to come before the cast, since converting an
    // out-of-range double to int64 is undefined.
    if (millis > kLimit || millis < -kLimit) {
        Debug::LogOnce("DateTime:huge", LogLevel::Error,
                       "DateTime: a duration past the calendar was clamped");
        millis = millis > 0 ? kLimit : -kLimit;
    }
    // Casting before multiplying keeps the last step in integers, so the result is an exact
    // multiple of a millisecond.
    return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

// Pads with zeros on the left but never cuts: 7 with two digits gives "07", 123 gives "123".
// Callers pass non-negative values, as a minus sign would count as a digit.
void AppendNumber(std::string& out, int value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

}  // namespace

// ---- TimeSpan ----------------------------------------------------------------------------------

TimeSpan TimeSpan::FromDays(double v) {
    // FromDays(1.5) becomes 129,600,000 ms, that is 36 hours.
    return TimeSpan(RoundedTicks(v, TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double v) {
    return TimeSpan(RoundedTicks(v, TicksPerMillisecond));
}

// ---- DateTime: construction and fields -----------------------------------------------------------

bool DateTime::IsLeapYear(int year) {
    return chr::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    // The 0 makes IsValid refuse a bad month or year without a test of its own, because no day is
    // both at least 1 and at most 0.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    chr::year_month_day_last last(chr::year(year),
                                  chr::month_day_last(chr::month(static_cast<unsigned>(month))));
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    // The int fields are multiplied by int64 constants, so the products are computed in 64 bits
    // and can't overflow int.
    return FromTicks(DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                     minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                     millisecond * TimeSpan::TicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // On failure ticks_ is left at its default of 0, which is MinValue.
    if (auto d = TryCreate(year, month, day, hour, minute, second, millisecond)) {
        ticks_ = d->ticks_;
        return;
    }
    // The key is the same for every bad date, so only the first one is described in the log until
    // the keys are reset.
    Debug::LogOnce("DateTime:invalid", LogLevel::Error,
                   "DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                       std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                       std::to_string(second) + " is not a date-time; using 0001-01-01 00:00:00");
}

DateTime DateTime::Now() {
    auto now = chr::system_clock::now();
    std::time_t t = chr::system_clock::to_time_t(now);
    // to_time_t may round; take the milliseconds from the same instant relative to that second.
    auto ms = chr::duration_cast<chr::milliseconds>(now - chr::system_clock::from_time_t(t)).count();
    // Happens when to_time_t rounded up: an instant at 12.7 s turned into 13 leaves -300 ms, which
    // becomes second 12 and 700 ms.
    if (ms < 0) {
        --t;
        ms += 1000;
    }
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) {
        Debug::LogOnce("DateTime:localtime", LogLevel::Error, "DateTime: the local clock could not be read");
        return DateTime();
    }
    // tm_sec can be 60 on a leap second; fold it into the last second of the minute.
    int sec = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    // tm counts years from 1900 and months from 0, hence the offsets.
    return TryCreate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, sec,
                     static_cast<int>(ms))
        .value_or(DateTime());
}

int DateTime::year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}

// c_encoding counts from Sunday as 0 to Saturday as 6, the order in which DayOfWeek is declared.
// Reordering that enum would break the cast.
DayOfWeek DateTime::dayOfWeek() const {
    chr::weekday w(chr::sys_days(chr::days(ticks_ / TimeSpan::TicksPerDay + kEpochDay)));
    return static_cast<DayOfWeek>(w.c_encoding());
}

// Subtracts the index of 1 January of the same year and adds 1, so 1 February gives 31 + 1 = 32.
int DateTime::dayOfYear() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DayNumber(year(), 1, 1)) + 1;
}

// ---- arithmetic ----------------------------------------------------------------------------------

DateTime DateTime::AddTicks(int64_t delta) const {
    // Both operands are bounded well inside int64 (ticks_ <= MaxTicks, and Add* clamp their deltas),
    // except a raw AddTicks from a caller: check before adding rather than overflow.
    if ((delta > 0 && delta > MaxTicks - ticks_) || (delta < 0 && delta < -ticks_)) {
        Debug::LogOnce("DateTime:range", LogLevel::Error, "DateTime: a result past 0001..9999 was clamped");
        // delta can't be zero here, so its sign alone tells which end of the calendar was passed.
        return delta > 0 ? MaxValue() : MinValue();
    }
    return FromTicks(ticks_ + delta);
}

// Days are fixed 24-hour steps, so 0.5 adds twelve hours and -1 from 2024-03-01 gives 2024-02-29.
DateTime DateTime::AddDays(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerDay));
}
DateTime DateTime::AddHours(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddMinutes(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddSeconds(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMilliseconds(double v) const {
    return AddTicks(RoundedTicks(v, TimeSpan::TicksPerMillisecond));
}

// ---- formatting ----------------------------------------------------------------------------------

std::string DateTime::ToString(std::string_view format) const {
    // Converted once for all three date fields; year(), month() and day() would each repeat the
    // calendar work.
    chr::year_month_day ymd = Civil(ticks_);
    int y = static_cast<int>(ymd.year());
    int mo = static_cast<int>(static_cast<unsigned>(ymd.month()));
    int d = static_cast<int>(static_cast<unsigned>(ymd.day()));

    std::string out;
    out.reserve(format.size() + 8);
    size_t i = 0;
    // substr stops at the end of the format, so a token longer than what remains simply doesn't
    // match.
    auto starts = [&](std::string_view token) { return format.substr(i, token.size()) == token; };
    while (i < format.size()) {
        char c = format[i];
        // Quotes and backslashes are handled before the tokens, so letters they protect are not
        // replaced: "HH'h'mm" gives "07h05".
        if (c == '\'') {
            size_t end = format.find('\'', i + 1);
            // An unclosed quote takes the rest of the format as literal text; i then lies past the
            // end and the loop stops.
            if (end == std::string_view::npos) end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
        } else if (starts("yyyy")) {
            // Must be tried before "yy", or 2024 would come out as "2424".
            AppendNumber(out, y, 4);
            i += 4;
        } else if (starts("yy")) {
            AppendNumber(out, y % 100, 2);
            i += 2;
        } else if (starts("fff")) {
            // Only a run of three is a token; a lone "f" or "ff" is copied as text.
            AppendNumber(out, millisecond(), 3);
            i += 3;
        } else if (c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's') {
            // Case matters: 'M' is the month and 'm' the minute.
            int value = c == 'M' ? mo : c == 'd' ? d : c == 'H' ? hour() : c == 'm' ? minute() : second();
            // Takes at most two letters at a time, so "MMM" in March gives "03" followed by "3".
            bool twoDigits = i + 1 < format.size() && format[i + 1] == c;
            AppendNumber(out, value, twoDigits ? 2 : 1);
            i += twoDigits ? 2 : 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace engine
