/*
 * Tests a timer service in which a timer's handler runs when the test calls Fire, so no test waits
 * for an interval to pass. Timers are started and stopped through the TimerService reference, then
 * fired and inspected through services.timers, so both must reach the same set of timers. Owner
 * and id together identify a timer. Handlers append to log, which shows who ran and in what order.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "platform/testing/ui_test.h"
#include "platform/ui/services/services.h"

namespace platform::testing_support {
namespace {

class ManualTimersTest : public UiTest {
protected:
    TimerService& timers = Services::Timers();
    QObject pageA;
    QObject pageB;
    std::vector<std::string> log;
    // Copies who, because the reference may be bound to a temporary made from a literal, and
    // captures this, so the handler must not run after the fixture is gone.
    TimerService::Handler Logger(const std::string& who)
    {
        return [this, who](int id) { log.push_back(who + ":" + std::to_string(id)); };
    }
};

TEST_F(ManualTimersTest, FiringByIdReachesEveryOwnerAndByOwnerOnlyOne)
{
    timers.Start(&pageA, 3000, 10, Logger("A"));
    timers.Start(&pageB, 3000, 10, Logger("B"));
    timers.Start(&pageB, 4000, 10, Logger("B"));
    EXPECT_EQ(services.timers.Fire(3000), 2);
    EXPECT_EQ(services.timers.Fire(&pageB, 3000), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:3000", "B:3000", "B:3000"}));
    // Still 2 after three handler calls, since firing does not end a timer.
    EXPECT_EQ(services.timers.RunningCount(3000), 2);
    EXPECT_EQ(services.timers.RunningCount(4000), 1);
}

TEST_F(ManualTimersTest, RestartReplacesIntervalAndHandlerAndStopEndsIt)
{
    timers.Start(&pageA, 3000, 10, Logger("old"));
    timers.Start(&pageA, 3000, 25, Logger("new"));
    EXPECT_EQ(services.timers.Interval(&pageA, 3000), 25);
    // Counts both starts, although the second replaced the first and only one timer runs.
    EXPECT_EQ(services.timers.StartCount(3000), 2);
    services.timers.Fire(3000);
    EXPECT_EQ(log, (std::vector<std::string>{"new:3000"}));

    timers.Stop(&pageA, 3000);
    timers.Stop(&pageA, 3000); // stopping again does nothing
    EXPECT_FALSE(timers.IsRunning(&pageA, 3000));
    EXPECT_EQ(services.timers.Interval(&pageA, 3000), -1);
    EXPECT_NONFATAL_FAILURE(services.timers.Fire(3000), "Fired timer 3000, which does not run");
}

TEST_F(ManualTimersTest, TimerEndsWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    timers.Start(owner.get(), 5, 300, Logger("view"));
    timers.Start(nullptr, 5, 300, Logger("global"));
    // Destroying the owner ends its timer without a Stop; the timer with a null owner carries on.
    owner.reset();
    EXPECT_EQ(services.timers.RunningCount(5), 1);
    EXPECT_EQ(services.timers.Fire(5), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"global:5"}));
}

TEST_F(ManualTimersTest, HandlersMayStopAndStartTimersWhileFiring)
{
    // A's handler stops B's timer before B's turn and starts one of its own id 6.
    timers.Start(&pageA, 3000, 10, [&](int) {
        log.push_back("A");
        timers.Stop(&pageB, 3000);
        timers.Start(&pageA, 6, 10, Logger("A"));
    });
    timers.Start(&pageB, 3000, 10, Logger("B"));
    // A started first and so fires first; B's stopped timer is skipped and not counted, giving 1.
    EXPECT_EQ(services.timers.Fire(3000), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(timers.IsRunning(&pageA, 6));

    // A handler that stops its own timer still runs to its end.
    timers.Start(&pageB, 7, 10, [&](int id) {
        timers.Stop(&pageB, id);
        // Touches captured state after Stop, so the handler must stay alive until it returns.
        log.push_back("B stopped itself");
    });
    EXPECT_EQ(services.timers.Fire(7), 1);
    EXPECT_EQ(log.back(), "B stopped itself");
    EXPECT_FALSE(timers.IsRunning(&pageB, 7));
}

} // namespace
} // namespace platform::testing_support
