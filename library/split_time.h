#pragma once
// A time value taken apart into calendar counts in local time, and put together again.
#include <cstdint>
#include <ctime>

namespace library {

struct TimeParts {
    int32_t year;        // e.g. 1999
    int32_t monthCount;  // months since January 1970
    int32_t dayCount;    // days since 1 January 1970
    int32_t weekCount;   // whole weeks since 1 January 1970
    int32_t secondOfDay; // 0 to 86,399
};

TimeParts SplitTime(std::time_t time);
// The time value of the second of the day on the day `dayCount` days after 1 January 1970.
std::time_t JoinTime(int32_t dayCount, int32_t secondOfDay);

} // namespace library
