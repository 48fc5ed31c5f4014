/*
 * Splits a time into local calendar counts since 1970 and joins a day count and second of day back
 * into a time, both by the local time zone.
 */
#include "library/split_time.h"

#include "library/floor_div.h"

namespace library {

namespace {

// Days from 1 January 1970 to the given date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
{
    // Years are counted from March, so a leap day falls at the end. 1 January 1970 becomes year
    // 1969, era 4, day 135080 of the era, and 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

TimeParts SplitTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    int64_t year = local.tm_year + 1900;
    int64_t days = DaysFromCivil(year, local.tm_mon + 1, local.tm_mday);
    TimeParts parts{};
    parts.year = static_cast<int32_t>(year);
    parts.monthCount = static_cast<int32_t>((year - 1970) * 12 + local.tm_mon);
    parts.dayCount = static_cast<int32_t>(days);
    parts.weekCount = static_cast<int32_t>(FloorDiv(days, 7));
    parts.secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return parts;
}

std::time_t JoinTime(int32_t dayCount, int32_t secondOfDay)
{
    std::tm local{};
    local.tm_year = 70;
    local.tm_mon = 0;
    // mktime carries oversized fields over, so the whole day count can stand as a day of January
    // 1970.
    local.tm_mday = 1 + dayCount;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = secondOfDay;
    // Lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace library
