// DateTime and TimeSpan: calendar arithmetic, validation, formatting and the local clock.
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/core/debug.h"

namespace engine {

// Readable failures for EXPECT_EQ on dates.
void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.ToString("yyyy-MM-dd HH:mm:ss.fff");
}

namespace {

// Expected ticks and weekdays were computed independently (Python's proleptic Gregorian datetime).
TEST(DateTime, FieldsAndTicksAcrossTheCalendar) {
    // Ticks count 100 ns steps from 0001-01-01 00:00, so a millisecond is 10,000 ticks and a day
    // 864,000,000,000. The 1970 row is 719,162 days times that.
    struct Case {
        int y, mo, d, h, mi, s, ms;
        int64_t ticks;
        DayOfWeek dow;
        int dayOfYear;
    };
    // The rows take both ends of the calendar, a leap day and the last day of a leap and of a
    // common year. Day of year shows the leap day: 9 March 2024 is 31 + 29 + 9 = 69.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 30, 15, 0, 630874242150000000, DayOfWeek::Tuesday, 60},
        {2024, 3, 9, 7, 5, 3, 0, 638455647030000000, DayOfWeek::Saturday, 69},
        {2024, 12, 31, 23, 59, 59, 999, 638712863999990000, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.ticks(), c.ticks);
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.mo);
        EXPECT_EQ(t.day(), c.d);
        EXPECT_EQ(t.hour(), c.h);
        EXPECT_EQ(t.minute(), c.mi);
        EXPECT_EQ(t.second(), c.s);
        EXPECT_EQ(t.millisecond(), c.ms);
        EXPECT_EQ(t.dayOfWeek(), c.dow);
        EXPECT_EQ(t.dayOfYear(), c.dayOfYear);
        // Date() drops the time of day, so it must equal midnight built from the same year, month
        // and day.
        EXPECT_EQ(t.Date(), DateTime(c.y, c.mo, c.d));
    }
}

TEST(DateTime, ValidationRefusesDatesThatDoNotExist) {
    struct Case {
        int y, mo, d, h, mi, s;
        bool valid;
    };
    // Each refused row steps just outside one limit: years run 1 to 9999, hours to 23, minutes and
    // seconds to 59. 1900 has no 29 February, being divisible by 100 but not by 400, while 2000
    // has one.
    const Case cases[] = {
        {2024, 2, 29, 0, 0, 0, true},    {2023, 2, 29, 0, 0, 0, false}, {2000, 2, 29, 0, 0, 0, true},
        {1900, 2, 29, 0, 0, 0, false},   {2023, 4, 31, 0, 0, 0, false}, {2023, 12, 31, 23, 59, 59, true},
        {2023, 0, 1, 0, 0, 0, false},    {2023, 13, 1, 0, 0, 0, false}, {2023, 1, 0, 0, 0, 0, false},
        {0, 1, 1, 0, 0, 0, false},       {10000, 1, 1, 0, 0, 0, false}, {2023, 1, 1, 24, 0, 0, false},
        {2023, 1, 1, 0, 60, 0, false},   {2023, 1, 1, 0, 0, 60, false}, {2023, 1, 1, -1, 0, 0, false},
        {-2023, -1, -1, 0, 0, 0, false}, {1, 1, 1, 0, 0, 0, true},      {9999, 12, 31, 23, 59, 59, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d) + " " +
                     std::to_string(c.h) + ":" + std::to_string(c.mi) + ":" + std::to_string(c.s));
        EXPECT_EQ(DateTime::IsValid(c.y, c.mo, c.d, c.h, c.mi, c.s), c.valid);
        // The check and the factory must agree on each row, so a caller may use either one to
        // screen untrusted numbers.
        EXPECT_EQ(DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s).has_value(), c.valid);
    }
    // The table has no milliseconds column, so the first value past 999 is tried here.
    EXPECT_FALSE(DateTime::TryCreate(2023, 1, 1, 0, 0, 0, 1000));

    // Saves that were never written read as zeros: the constructor must survive that.
    Debug::ResetOnceKeys();
    LogCapture log;
    EXPECT_EQ(DateTime(0, 0, 0), DateTime::MinValue());
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime::MinValue());
    // Two bad dates give one line because the message is logged once per key. That is why the keys
    // are reset first: an earlier test that had used up the key would leave this count at 0.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(DateTime, DaysInMonthAndLeapYears) {
    const int days2023[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table starts with January at index 0, so month m reads entry m - 1.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(DateTime::DaysInMonth(2023, m), days2023[m - 1]) << m;
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2400, 2), 29);
    // A month outside 1 to 12 yields 0 days, which makes any day in it invalid.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
}

TEST(DateTime, AddCrossesDayMonthAndYearBoundaries) {
    // The sums run while the table is being built; the loop only compares them and prints the
    // label on a mismatch.
    struct Case {
        const char* what;
        DateTime result;
        DateTime expected;
    };
    // One hour before midnight on the last day of the year, so a small step changes day, month and
    // year together: 61 minutes lands on 00:01 of 1 January 2024.
    const DateTime nye(2023, 12, 31, 23, 0, 0);
    const Case cases[] = {
        {"+2 h over new year", nye.AddHours(2), DateTime(2024, 1, 1, 1, 0, 0)},
        {"+61 min", nye.AddMinutes(61), DateTime(2024, 1, 1, 0, 1, 0)},
        {"+3600.5 s", nye.AddSeconds(3600.5), DateTime(2024, 1, 1, 0, 0, 0, 500)},
        {"-1 day into a leap Feb", DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29)},
        {"-1 day into a common Feb", DateTime(2023, 3, 1).AddDays(-1), DateTime(2023, 2, 28)},
        {"+366 days over a leap year", DateTime(2024, 1, 1).AddDays(366), DateTime(2025, 1, 1)},
        {"+1.5 h", DateTime(2024, 5, 5, 10, 0, 0).AddHours(1.5), DateTime(2024, 5, 5, 11, 30, 0)},
        {"-0.25 h", DateTime(2024, 5, 5, 0, 0, 0).AddHours(-0.25), DateTime(2024, 5, 4, 23, 45, 0)},
        {"+ TimeSpan", nye + TimeSpan(25, 0, 0), DateTime(2024, 1, 2, 0, 0, 0)},
        // The clock's frame advance is rounded to whole milliseconds, half away from zero.
        {"0.0004 s rounds to 0", nye.AddSeconds(0.0004), nye},
        {"0.0005 s rounds to 1 ms", nye.AddSeconds(0.0005), nye.AddTicks(TimeSpan::TicksPerMillisecond)},
        {"-0.0005 s rounds to -1 ms", nye.AddSeconds(-0.0005), nye.AddTicks(-TimeSpan::TicksPerMillisecond)},
        {"1/60 s is 17 ms", nye.AddSeconds(1.0 / 60.0), nye.AddMilliseconds(17)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(DateTime, AdditionPastTheCalendarClampsInsteadOfOverflowing) {
    Debug::ResetOnceKeys();
    LogCapture log;
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddHours(-1), DateTime::MinValue());
    // Converting a double this large to a 64-bit integer is undefined in C++, so the range has to
    // be checked while the value is still a double.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1e300), DateTime::MinValue());
    // Adding this to a positive tick count would overflow a signed integer, so the limit must be
    // tested before the addition.
    EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(INT64_MIN), DateTime::MinValue());
    // NaN compares false with everything and slips through plain range checks; the date is
    // expected to come back unchanged.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(std::nan("")), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime::MinValue());
    EXPECT_FALSE(log.lines().empty());
}

TEST(DateTime, DifferencesAndTimeOfDay) {
    DateTime a(2024, 3, 9, 6, 0, 0), b(2024, 3, 10, 7, 30, 15);
    TimeSpan d = b - a;
    EXPECT_DOUBLE_EQ(d.TotalHours(), 25.5 + 15.0 / 3600.0);
    EXPECT_DOUBLE_EQ(d.TotalSeconds(), 25.5 * 3600 + 15);
    EXPECT_DOUBLE_EQ(d.TotalMinutes(), 25.5 * 60 + 0.25);
    // The parts split the span while the totals express all of it: 25 h 30 min 15 s is 1 day, 1
    // hour, 30 minutes and 15 seconds, yet TotalHours is just over 25.5.
    EXPECT_EQ(d.days(), 1);
    EXPECT_EQ(d.hours(), 1);
    EXPECT_EQ(d.minutes(), 30);
    EXPECT_EQ(d.seconds(), 15);
    TimeSpan back = a - b;
    EXPECT_LT(back, TimeSpan());
    // In a negative span each part carries the sign: -25:30:15 gives -1 hour and -30 minutes, not
    // -2 hours and +30 minutes.
    EXPECT_EQ(back.hours(), -1);
    EXPECT_EQ(back.minutes(), -30);
    EXPECT_LT(a, b);
    EXPECT_EQ(a + d, b);

    // The clock saves the time of day as hours with fraction (13:45 is 13.75).
    EXPECT_DOUBLE_EQ(DateTime(2024, 1, 1, 13, 45, 0).TimeOfDay().TotalHours(), 13.75);
    EXPECT_EQ(TimeSpan::FromHours(6.5), TimeSpan(6, 30, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(-90), -TimeSpan(1, 30, 0));
}

TEST(DateTime, ToStringTokensAndLiterals) {
    // Month, day, hour, minute and second are all below 10, so padded and unpadded tokens give
    // different text; 42 ms also needs a leading zero under fff.
    const DateTime t(2024, 3, 9, 7, 5, 3, 42);
    const DateTime late(1999, 11, 23, 18, 40, 59);
    struct Case {
        DateTime t;
        const char* format;
        const char* expected;
    };
    // A doubled letter pads and a single one does not. Text in apostrophes is copied without them,
    // and a backslash copies the next character, so H\\h gives 7h. An unclosed quote runs to the
    // end of the format, and a lone final backslash is printed as it is.
    const Case cases[] = {
        {t, "HH:mm", "07:05"},
        {t, "HH:mm:ss", "07:05:03"},
        {t, "dd.MM.yyyy", "09.03.2024"},
        {t, "yyyy-MM-dd", "2024-03-09"},
        {t, "H:m:s d.M", "7:5:3 9.3"},
        {t, "yy", "24"},
        {t, "ss.fff", "03.042"},
        {late, "HH:mm dd.MM.yyyy", "18:40 23.11.1999"},
        {late, "d/M/yyyy H", "23/11/1999 18"},
        {DateTime(5, 1, 2), "yyyy", "0005"},
        {t, "'day' d, 'at' H\\h", "day 9, at 7h"},
        {t, "", ""},
        {t, "at ", "at "},
        {t, "'Time:' HH", "Time: 07"},
        {t, "'unterminated", "unterminated"},
        {t, "trailing\\", "trailing\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.t.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(t.ToString(), "2024-03-09 07:05:03");
}

// Now() must read the device's local wall clock: with a zone three hours east of UTC it must be
// three hours ahead of UTC.
TEST(DateTime, NowIsTheLocalWallClock) {
    const char* old = std::getenv("TZ");
    // Copied at once because setenv may invalidate the pointer getenv returned. After that, old
    // serves only to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    // POSIX zone strings count hours west of UTC as positive, so XYZ-3 means three hours east.
    setenv("TZ", "XYZ-3", 1);
    // Makes the C library reread TZ; it is called again after the old value is restored.
    tzset();
    auto utcNow = std::chrono::system_clock::now();
    DateTime now = DateTime::Now();
    // The zone belongs to the whole process, so it is put back before any expectation runs, and
    // removed if it was not set before.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();

    auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(utcNow.time_since_epoch()).count();
    // Milliseconds since 1970 are around 10^12, well under 2^53, so the double holds them exactly.
    DateTime expected = DateTime(1970, 1, 1).AddMilliseconds(static_cast<double>(sinceEpoch)).AddHours(3);
    // The two clocks are read one after the other, so the comparison allows a gap of under two
    // seconds.
    EXPECT_LT(std::abs((now - expected).TotalSeconds()), 2.0)
        << now.ToString() << " vs " << expected.ToString();
    // Today has no time of day, so stripping it again changes nothing.
    EXPECT_EQ(DateTime::Today(), DateTime::Today().Date());
}

}  // namespace
}  // namespace engine
