#pragma once
// Sums and differences of game days, for the day counter "GetDayValue" and every day stored beside it
// (a job's start day, the last generation day, the bills' due day, a worker's send day). They come
// from the save, where a damaged file can hold any 32-bit value, so the arithmetic saturates at the
// int range instead of overflowing: the last representable day simply stays the last.
#include <cstdint>
#include <limits>

namespace game {

// `day` + `days`, held inside the int range.
constexpr int AddDays(int day, int days) {
    const int64_t sum = int64_t{day} + days;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// How many days `to` lies after `from` (negative when before), held inside the int range.
constexpr int DaysFrom(int from, int to) {
    const int64_t difference = int64_t{to} - from;
    if (difference > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (difference < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(difference);
}

}  // namespace game
