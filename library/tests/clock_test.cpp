/*
 * Checks GetCentiseconds against a clock whose readings the test sets by hand, and then against
 * the real one. SetClockSource swaps the source and SetPerformanceTimer chooses between its tick
 * count and its performance counter. Both are global state, so each test has to leave them as
 * other tests expect.
 */
#include "library/clock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace library;

namespace {

class FakeClock : public ClockSource {
public:
    uint32_t TickCount() override { return ticks; }
    int64_t PerformanceFrequency() override { return frequency; }
    int64_t PerformanceCounter() override { return counter; }

    uint32_t ticks = 0;
    int64_t frequency = 0;
    int64_t counter = 0;
};

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetClockSource(&clock_); }
    // The source must be put back before the fixture ends, since clock_ goes away with it and the
    // global pointer would dangle.
    void TearDown() override
    {
        SetPerformanceTimer(false);
        SetClockSource(previous_);
    }

    FakeClock clock_;
    ClockSource* previous_ = nullptr;
};

TEST_F(ClockTest, TickCountGivesTruncatedCentiseconds)
{
    struct Case {
        uint32_t ticks;
        int32_t centiseconds;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {12345, 1234}, {0xFFFFFFFFu, 429496729}};
    for (const Case& c : cases) {
        clock_.ticks = c.ticks;
        EXPECT_EQ(GetCentiseconds(), c.centiseconds) << c.ticks;
    }
}

TEST_F(ClockTest, PerformanceTimerSwitchesTheSourceOfTheClock)
{
    clock_.ticks = 5000;
    clock_.frequency = 1000;
    clock_.counter = 12345;
    EXPECT_EQ(GetCentiseconds(), 500);

    EXPECT_EQ(SetPerformanceTimer(true), 1);
    // 12345 counts at 1000 a second are 1234.5 centiseconds, cut to 1234.
    EXPECT_EQ(GetCentiseconds(), 1234);
    clock_.counter = 12355;
    EXPECT_EQ(GetCentiseconds(), 1235);

    EXPECT_EQ(SetPerformanceTimer(false), 0);
    EXPECT_EQ(GetCentiseconds(), 500);
}

TEST_F(ClockTest, WithoutPerformanceCounterTheTickCountStays)
{
    // The frequency stays 0, which means there is no counter: switching is refused with 0, and 700
    // ticks still read as 70.
    clock_.ticks = 700;
    clock_.counter = 99999;
    EXPECT_EQ(SetPerformanceTimer(true), 0);
    EXPECT_EQ(GetCentiseconds(), 70);
}

TEST_F(ClockTest, LargeCounterDoesNotOverflowTheProduct)
{
    clock_.frequency = 1000000000;
    clock_.counter = INT64_MAX / 10; // x 100 would not fit in 64 bits
    ASSERT_EQ(SetPerformanceTimer(true), 1);
    // Whole seconds and the remainder are scaled apart, so no product overflows: 922337203 s and
    // 685477580 counts give 92233720368. Its low 32 bits, 2039407152, are the expected result.
    uint64_t exact = static_cast<uint64_t>(INT64_MAX / 10) / 1000000000 * 100 +
        static_cast<uint64_t>(INT64_MAX / 10) % 1000000000 * 100 / 1000000000;
    EXPECT_EQ(GetCentiseconds(), static_cast<int32_t>(static_cast<uint32_t>(exact)));
}

TEST(SystemClock, BothSourcesFollowRealTime)
{
    for (bool performance : {false, true}) {
        EXPECT_EQ(SetPerformanceTimer(performance), performance ? 1 : 0);
        int32_t before = GetCentiseconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int32_t passed = GetCentiseconds() - before;
        // 50 ms are 5 centiseconds; one less allows for truncation and timer steps, and the wide
        // upper bound for a busy machine.
        EXPECT_GE(passed, 4) << performance;
        EXPECT_LT(passed, 500) << performance;
    }
    SetPerformanceTimer(false);
}

} // namespace
