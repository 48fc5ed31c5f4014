/*
 * Checks that SplitTime turns a time into calendar counts from the start of 1970 in the local
 * zone, and that JoinTime rebuilds the time from day count and second of day. The fixture fixes
 * the zone so that the counts are known; the last test uses the machine's own.
 */
#include "library/split_time.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace library;

namespace {

// Runs each test in a fixed time zone so that the calendar counts are known.
class SplitTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        // Kept apart from the text so that an unset TZ is unset again and not left empty.
        hadTz_ = tz != nullptr;
        if (tz)
            oldTz_ = tz;
        setenv("TZ", "UTC0", 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    void TearDown() override
    {
        if (hadTz_)
            setenv("TZ", oldTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(SplitTimeTest, CalendarCounts)
{
    struct Case {
        std::time_t time;
        // Counts round down, before 1970 too: -1 is second 86399 of day -1. Weeks are days over 7:
        // 11016 / 7 gives 1573.
        int32_t year, monthCount, dayCount, weekCount, secondOfDay;
    } cases[] = {
        {0, 1970, 0, 0, 0, 0},
        {86399, 1970, 0, 0, 0, 86399},
        {7 * 86400 + 3661, 1970, 0, 7, 1, 3661},
        {951782400, 2000, 30 * 12 + 1, 11016, 1573, 0}, // 29 February 2000
        {951868799, 2000, 30 * 12 + 1, 11016, 1573, 86399},
        {-1, 1969, -1, -1, -1, 86399},
    };
    for (const Case& c : cases) {
        TimeParts p = SplitTime(c.time);
        EXPECT_EQ(p.year, c.year) << c.time;
        EXPECT_EQ(p.monthCount, c.monthCount) << c.time;
        EXPECT_EQ(p.dayCount, c.dayCount) << c.time;
        EXPECT_EQ(p.weekCount, c.weekCount) << c.time;
        EXPECT_EQ(p.secondOfDay, c.secondOfDay) << c.time;
    }
}

TEST_F(SplitTimeTest, JoinUndoesSplit)
{
    for (std::time_t t : {std::time_t(0), std::time_t(951782400), std::time_t(1234567890), std::time_t(-86401)}) {
        TimeParts p = SplitTime(t);
        EXPECT_EQ(JoinTime(p.dayCount, p.secondOfDay), t) << t;
    }
}

TEST(SplitTimeLocal, JoinUndoesSplitInTheMachinesZone)
{
    // Midday, away from any change of clocks.
    for (std::time_t t : {std::time_t(1000000000), std::time_t(1700000000)}) {
        TimeParts p = SplitTime(t);
        EXPECT_EQ(JoinTime(p.dayCount, p.secondOfDay), t) << t;
    }
}

} // namespace
