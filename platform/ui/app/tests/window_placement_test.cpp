// Where a floating window goes: into the screen's available room, and clear of the other
// floating windows and the owner's bars, moved to the nearest free place of its size, or
// keeping its place and taking the room left where no such place is free.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/qt_printers.h"
#include "platform/ui/app/window_placement.h"

namespace platform {
namespace {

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
        EXPECT_TRUE(c.room.contains(fitted));
    }
}

TEST(WindowPlacementTest, AWindowKeepsClearOfTheOthers)
{
    struct Case {
        const char* what;
        QRect wanted;
        QRect room;
        std::vector<QRect> taken;
        QSize minimum;
        QRect placed;
    };
    // The palette at the view's bottom-right corner at a larger font.
    const QRect palette(690, 770, 573, 212);
    const Case cases[] = {
        {"clear already", QRect(852, 54, 411, 600), kLarge, {palette}, QSize(411, 300), QRect(852, 54, 411, 600)},
        {"moved, not shrunk, beside the palette",
         QRect(852, 54, 411, 805),
         kLarge,
         {palette},
         QSize(411, 402),
         QRect(279, 54, 411, 805)},
        {"too little left: the nearest free place",
         QRect(852, 54, 411, 805),
         kLarge,
         {QRect(690, 200, 573, 800)},
         QSize(411, 402),
         QRect(279, 54, 411, 805)},
        {"moved clear of two windows",
         QRect(0, 0, 300, 300),
         kLarge,
         {QRect(0, 0, 120, 120), QRect(200, 250, 100, 100)},
         QSize(50, 50),
         QRect(300, 0, 300, 300)},
        {"fitted first, then moved above the bar",
         QRect(900, 900, 300, 400),
         kSmall,
         {QRect(0, 700, 1024, 68)},
         QSize(100, 100),
         QRect(724, 300, 300, 400)},
        {"shrunk only where no place of its size is free",
         QRect(724, 0, 300, 768),
         kSmall,
         {QRect(0, 0, 1024, 20)},
         QSize(100, 100),
         QRect(724, 20, 300, 748)},
        // A place kept at the default scale on 1280x1024, shown at 1.25 (1024x819): moved into the
        // room, then up and left of the map view's scroll bars and the status bar.
        {"not over the view's scroll bars",
         QRect(856, 722, 411, 280),
         QRect(0, 0, 1024, 819),
         {QRect(1007, 60, 17, 721), QRect(0, 781, 1007, 17), QRect(0, 798, 1024, 21)},
         QSize(200, 150),
         QRect(596, 501, 411, 280)},
        // Object Characteristics at the view's corner, the palette moved over it, the object it
        // shows under it and the radar at the left: too little is left in place, and no place of
        // its height is free.
        {"shorter where only a shorter place is free",
         QRect(668, 64, 341, 652),
         kSmall,
         {QRect(498, 110, 512, 231), QRect(672, 598, 33, 33), QRect(0, 0, 1024, 64), QRect(1010, 64, 14, 670),
          QRect(0, 64, 202, 128)},
         QSize(341, 313),
         QRect(157, 192, 341, 568)},
        {"an empty window takes no room",
         QRect(10, 10, 100, 100),
         kLarge,
         {QRect()},
         QSize(50, 50),
         QRect(10, 10, 100, 100)},
        {"no free place: fitted",
         QRect(10, 10, 300, 300),
         QRect(0, 0, 400, 400),
         {QRect(0, 0, 400, 400)},
         QSize(50, 50),
         QRect(10, 10, 300, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PlaceClear(c.wanted, c.room, c.taken, c.minimum);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(c.room.contains(placed));
    }
}

} // namespace
} // namespace platform
