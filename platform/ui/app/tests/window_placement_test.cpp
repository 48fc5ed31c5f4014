// A floating window's rectangle goes into the screen's available room, moved before it is shrunk.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/qt_printers.h"
#include "platform/ui/app/window_placement.h"

namespace platform {
namespace {

// Runs a table of rectangles and rooms through FitIntoRoom, comparing each result with the
// expected rectangle and checking that it lies inside its room.
const QRect kLarge(0, 0, 1280, 1024);
const QRect kSmall(0, 0, 1024, 768);

TEST(WindowPlacementTest, ARectangleGoesIntoTheRoomAndShrinksOnlyWhereLarger)
{
    struct Case {
        const char* what;
        QRect rect;
        QRect room;
        QRect fitted;
    };
    // Each axis is fitted by itself: 639 wide in 1280 moves left to 1280 - 639 = 641, while 805
    // tall in 768 starts at the room's top and is cut to 768, its width of 411 kept.
    const Case cases[] = {
        {"inside stays", QRect(40, 50, 220, 260), kLarge, QRect(40, 50, 220, 260)},
        {"kept from a larger font, almost wholly below", QRect(944, 980, 639, 256), kLarge, QRect(641, 768, 639, 256)},
        {"above and left of the room", QRect(-50, -20, 100, 100), kLarge, QRect(0, 0, 100, 100)},
        {"taller than a small screen", QRect(852, 54, 411, 805), kSmall, QRect(613, 0, 411, 768)},
        {"wider and taller than the room", QRect(10, 10, 3000, 2000), QRect(0, 30, 1024, 700), QRect(0, 30, 1024, 700)},
        {"a room away from the origin", QRect(0, 0, 100, 100), QRect(1280, 0, 1024, 768), QRect(1280, 0, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect fitted = FitIntoRoom(c.rect, c.room);
        EXPECT_EQ(fitted, c.fitted);
        // Holds the table to the rule too: an expected rectangle reaching outside its room fails
        // here even when the result equals it.
        EXPECT_TRUE(c.room.contains(fitted));
    }
}

} // namespace
} // namespace platform
