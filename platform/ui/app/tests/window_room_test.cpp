// A window's room: its screen's available area less the frame round it (guessed until the window
// manager has framed it, then the frame it gave, none where nothing frames it) and its bars, less
// a scroll bar where what it shows is larger than the room the other way.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "platform/testing/desktop.h"
#include "platform/testing/qt_printers.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/app/window_room.h"

namespace platform {
namespace {

TEST(WindowRoomTest, TheRoomIsTheScreensLessTheFrameAndTheBars)
{
    const QRect small(0, 0, 1024, 768);
    const QMargins guess(4, 22, 4, 4);
    const QMargins openbox(1, 20, 1, 1);
    const QSize bars(0, 60); // a menu and a toolbar
    constexpr int kScroll = 15;
    const QSize fits(600, 400);
    struct Case {
        const char* what;
        QRect screen;
        std::optional<QMargins> frame;
        QSize bars;
        QSize wanted;
        QSize client;
    };
    const Case cases[] = {
        {"guessed before the window manager framed the window", small, std::nullopt, bars, fits, QSize(1016, 682)},
        {"the frame it gave, once known", small, openbox, bars, fits, QSize(1022, 687)},
        {"no frame where nothing frames the window", small, QMargins(), bars, fits, QSize(1024, 708)},
        {"no bars", small, openbox, QSize(), fits, QSize(1022, 747)},
        {"the room of a screen with a panel, away from the origin", QRect(1024, 32, 1280, 992), openbox, bars, fits,
         QSize(1278, 911)},
        {"taller than the room: a scroll bar takes width", small, openbox, bars, QSize(1000, 900),
         QSize(1022 - kScroll, 687)},
        {"wider than the room: a scroll bar takes height", small, openbox, bars, QSize(1100, 300),
         QSize(1022, 687 - kScroll)},
        {"taller only once a bar across took height: both take", small, openbox, bars, QSize(1100, 680),
         QSize(1022 - kScroll, 687 - kScroll)},
        {"as wide as the room, taller: the bar down makes it wider than what is left", small, openbox, bars,
         QSize(1022, 900), QSize(1022 - kScroll, 687 - kScroll)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomFacts facts{c.screen, c.frame, guess, c.bars, kScroll};
        EXPECT_EQ(facts.Frame(), c.frame.value_or(guess));
        EXPECT_EQ(facts.ClientFor(c.wanted), c.client);
        EXPECT_EQ(facts.Client(), facts.ClientFor(fits));
    }
}

// What the window system reports round a window, report after report: the frame known after each.
TEST(WindowRoomTest, AFrameStillBeingBuiltTellsNothing)
{
    const QMargins openbox(1, 20, 1, 1);
    const QMargins none;
    // A window manager reparents a 1016x700 window into a 1x1 frame before it sizes the frame.
    const QMargins building(0, 0, -1015, -699);
    struct Case {
        const char* what;
        std::optional<QMargins> known;
        QMargins reported;
        // On the screen where nothing frames it (no window manager, or one that says so).
        bool frameless;
        std::optional<QMargins> frame;
    };
    const Case cases[] = {
        {"a frame reported", std::nullopt, openbox, false, openbox},
        {"none reported where a window manager runs and stated no frame yet", std::nullopt, none, false, std::nullopt},
        {"none reported as it comes on the screen: nothing frames it", std::nullopt, none, true, none},
        {"a frame after none: a window manager framed it late", none, openbox, false, openbox},
        {"none after a frame, while the window manager frames it anew", openbox, none, true, openbox},
        {"a frame still being built, none known", std::nullopt, building, true, std::nullopt},
        {"a frame still being built after a known one", openbox, building, false, openbox},
        {"a frame still being built after none", none, building, true, none},
        {"a thicker frame after the one known", openbox, QMargins(5, 30, 5, 5), false, QMargins(5, 30, 5, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowRoom::FrameFrom(c.reported, c.frameless, c.known), c.frame);
    }
}

// The frame a window manager states is in the screen's pixels; the window's rectangle, and the
// frame Qt reads, in the window's own. At a device pixel ratio of 1.25 (a larger font, scaled)
// each side is what Qt reads round the same window under that window manager.
TEST(WindowRoomTest, AStatedFrameIsTakenInTheWindowsPixels)
{
    struct Case {
        const char* what;
        QMargins stated;
        qreal ratio;
        QMargins frame;
    };
    const Case cases[] = {
        {"openbox, unscaled", QMargins(1, 20, 1, 5), 1.0, QMargins(1, 20, 1, 5)},
        {"openbox, scaled", QMargins(1, 20, 1, 5), 1.25, QMargins(1, 16, 1, 4)},
        {"icewm, scaled", QMargins(5, 24, 5, 5), 1.25, QMargins(4, 19, 4, 4)},
        {"metacity, scaled", QMargins(4, 39, 4, 4), 1.25, QMargins(3, 31, 3, 3)},
        {"twice as many pixels", QMargins(2, 44, 2, 6), 2.0, QMargins(1, 22, 1, 3)},
        {"none", QMargins(), 1.25, QMargins()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowRoom::InWindowPixels(c.stated, c.ratio), c.frame);
    }
}

class WindowRoomLiveTest : public testing_support::UiTest {};

// A window follows its own screen; its frame is guessed until the window is on the screen, then
// the frame it has (none offscreen), announced once.
TEST_F(WindowRoomLiveTest, TheFrameIsGuessedUntilTheWindowIsOnTheScreen)
{
    QMainWindow window;
    auto* room = new WindowRoom(&window);
    QSignalSpy changed(room, &WindowRoom::Changed);
    EXPECT_FALSE(room->FrameKnown());
    EXPECT_EQ(room->Frame(), WindowRoom::GuessedFrame());
    EXPECT_GT(room->Frame().top(), 0);
    EXPECT_EQ(room->ScreenRoom(), window.screen()->availableGeometry());
    const QMargins guess = WindowRoom::GuessedFrame();
    EXPECT_EQ(WindowRoom::WidthBeforeShown(&window),
              window.screen()->availableGeometry().width() - guess.left() - guess.right());

    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return room->FrameKnown(); }));
    EXPECT_EQ(room->Frame(), window.windowHandle()->frameMargins());
    EXPECT_EQ(changed.count(), 1);
    const QMargins frame = room->Frame();
    EXPECT_EQ(room->Facts(QSize(0, 40)).Client(),
              window.screen()->availableGeometry().size() -
                  QSize(frame.left() + frame.right(), frame.top() + frame.bottom() + 40));
    // Moving and resizing on one screen changes nothing the room depends on.
    window.move(window.pos() + QPoint(30, 20));
    window.resize(420, 310);
    EXPECT_FALSE(platform::testing_support::TurnUntil([&] { return changed.count() != 1; }, 10))
        << changed.count() << " changes";
}

} // namespace
} // namespace platform
