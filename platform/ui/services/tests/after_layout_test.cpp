#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <memory>

#include "platform/testing/ui_test.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/after_layout.h"
#include "platform/ui/services/services.h"

namespace platform {
namespace {

using AfterLayoutTest = testing_support::UiTest;

void Turn(int rounds = 3)
{
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::processEvents();
    }
}

// Work asked for in a layout waits for the outermost one to end and for the event loop, in the
// order it was asked; the same key waiting runs once; work whose context went is dropped; work
// asked for with nothing waiting and no layout runs at once.
TEST_F(AfterLayoutTest, WorkWaitsForTheOutermostLayoutAndRunsOnceAKey)
{
    QStringList ran;
    auto gone = std::make_unique<QObject>();
    {
        const LayoutScope outer;
        {
            const LayoutScope inner;
            AfterLayout(nullptr, QStringLiteral("a"), [&] { ran << "a"; });
            AfterLayout(gone.get(), QString(), [&] { ran << "gone"; });
        }
        EXPECT_TRUE(InLayout());
        AfterLayout(nullptr, QStringLiteral("b"), [&] { ran << "b"; });
        AfterLayout(nullptr, QStringLiteral("a"), [&] { ran << "a again"; });
        EXPECT_TRUE(WaitsAfterLayout(QStringLiteral("a")));
        Turn();
        EXPECT_TRUE(ran.isEmpty()) << "ran inside the layout";
    }
    EXPECT_FALSE(InLayout());
    gone.reset();
    EXPECT_TRUE(ran.isEmpty()) << "ran before the event loop turned";
    Turn();
    EXPECT_EQ(ran, QStringList({"a", "b"}));
    EXPECT_FALSE(WaitsAfterLayout(QStringLiteral("a")));

    AfterLayout(nullptr, QStringLiteral("a"), [&] { ran << "now"; });
    EXPECT_EQ(ran.last(), "now");
}

// Work that opens a modal window runs the event loop: what waits behind it runs after it, not
// inside it, and a layout that work makes holds back what it asks for in turn.
TEST_F(AfterLayoutTest, WorkRunsOneAfterAnotherNeverInsideAnother)
{
    QStringList ran;
    {
        const LayoutScope layout;
        AfterLayout(nullptr, QStringLiteral("first"), [&] {
            ran << "first";
            {
                const LayoutScope inner;
                AfterLayout(nullptr, QStringLiteral("third"), [&] { ran << "third"; });
            }
            Turn(); // as a modal window's loop would
            ran << "first done";
        });
        AfterLayout(nullptr, QStringLiteral("second"), [&] { ran << "second"; });
    }
    Turn(6);
    EXPECT_EQ(ran, QStringList({"first", "first done", "second", "third"}));
}

// A box with OK alone shown in a layout is said after it, once for the same text; a question
// cannot wait, and its double fails the test (the test doubles refuse a modal window in a layout).
TEST_F(AfterLayoutTest, AMessageShownInALayoutIsSaidAfterIt)
{
    {
        const LayoutScope layout;
        EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("refused"), QStringLiteral("P")), kIdOk);
        EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("refused"), QStringLiteral("P")), kIdOk);
        EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("other"), QStringLiteral("P")), kIdOk);
    }
    EXPECT_TRUE(services.messages.Shown().empty());
    services.messages.Expect(QStringLiteral("refused"));
    services.messages.Expect(QStringLiteral("other"));
    Turn();
    services.messages.VerifyAllUsed();
    EXPECT_EQ(services.messages.Shown().size(), 2u);
}

} // namespace
} // namespace platform
