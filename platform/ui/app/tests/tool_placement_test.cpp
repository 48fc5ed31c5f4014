// Where a tool window stands after what happened to it and round it: tables of event sequences,
// on the level editor's screens under openbox (a thin frame, no taskbar), icewm (5-px borders,
// a taskbar at the bottom) and metacity (a window shown again comes back a frame's edges off),
// with the window managers' late and own answers.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/qt_printers.h"
#include "platform/ui/app/tool_placement.h"
#include "platform/ui/layout/room_fit.h"

namespace platform {
namespace {

using P = ToolPlacement;

const QMargins kOpenbox(1, 22, 1, 5);
const QMargins kIcewm(5, 25, 5, 5);
const QMargins kMetacity(4, 39, 4, 4);
constexpr int kScrollBar = 17;

// The level editor maximised on a screen: its menu and toolbar at the top, the map view's scroll
// bars and the status bar at the bottom and right.
struct Desk {
    QRect room;
    std::vector<QRect> bars;
};

Desk Maximised(QRect room)
{
    const int right = room.right(), bottom = room.bottom();
    return {
        room,
        {QRect(room.left(), room.top(), room.width(), 52), QRect(right - 16, room.top() + 52, 17, room.height() - 93),
         QRect(room.left(), bottom - 40, room.width() - 17, 17), QRect(room.left(), bottom - 23, room.width(), 24)}};
}

const Desk kLarge = Maximised(QRect(0, 0, 1280, 1024));
const Desk kSmall = Maximised(QRect(0, 0, 1024, 768));
// icewm's taskbar takes the screen's bottom.
const Desk kSmallIcewm = Maximised(QRect(0, 0, 1024, 743));

// Object Characteristics' page: least a third as tall, most the page with its scroll bars.
// `kept`: what of the others is to stay in sight (the palette's buttons, the radar).
ToolSurroundings ObjectWindow(const Desk& desk, QSize page, std::vector<QRect> others, std::vector<QRect> kept = {})
{
    return {desk.room,
            desk.bars,
            std::move(others),
            QSize(page.width(), page.height() / 3),
            page + QSize(kScrollBar, kScrollBar),
            kScrollBar,
            std::move(kept)};
}

ToolSurroundings Palette(const Desk& desk)
{
    return {desk.room, desk.bars, {}, QSize(120, 120), QSize(), 0, {}};
}

QRect ClientAt(QPoint topRight, QSize page)
{
    QRect r(QPoint(), page);
    r.moveTopRight(topRight);
    return r;
}

bool Covers(const QRect& r, const std::vector<QRect>& rects)
{
    return std::any_of(rects.begin(), rects.end(), [&](const QRect& t) { return t.intersects(r); });
}

TEST(ToolPlacementTest, EventSequences)
{
    // The default font's page, a larger font's; the palette where it stands at each.
    const QSize page(341, 627), largePage(422, 780);
    const QRect palette(990, 725, 273, 257), largePalette(690, 770, 573, 212), smallPalette(734, 470, 273, 257);
    const QRect crate(760, 600, 40, 40), smallCrate(840, 300, 40, 40);
    const QPoint viewCorner(1262, 52), smallViewCorner(1006, 52);
    // icewm on 1024x768 at a larger font: the palette leaves less than half the page's height above it.
    const QSize icewmPage(422, 805);
    const QRect icewmPalette(424, 437, 583, 242), icewmCrate(671, 579, 34, 34);

    struct Row {
        const char* what;
        std::vector<P::Event> events;
        // Where the window shows at the end, and the user's rectangle.
        QRect placed;
        std::optional<QRect> user;
        // Kept clear of: the owner's bars (as they lay when it was placed), and these.
        std::vector<QRect> clearOf;
        bool clearOfBars = true;
        // Where it went as it first showed is where it stands at the end: nothing came after.
        bool firstStands = false;
    };
    const QRect kept(300, 300, 275, 279);
    // Objects picked one after the other: a tree under the view's corner, one far from it, a crate
    // far from both; one under the place the window took beside the first tree.
    const QRect tree(1000, 300, 66, 66), secondTree(200, 200, 66, 66), farCrate(300, 600, 40, 40),
        underIt(700, 400, 40, 40), smallTree(800, 200, 66, 66);
    const QRect userAtCorner = ClientAt(viewCorner, page).marginsAdded(kOpenbox),
                smallUserAtCorner = ClientAt(smallViewCorner, page).marginsAdded(kOpenbox),
                metacityUser = ClientAt(viewCorner, page).marginsAdded(kMetacity);
    const QRect asideOfTree(657, 52, 343, 654);
    // A tall window, where a smaller screen fits it, and a window shown before it come back over it.
    const QRect tall(900, 100, 300, 800), backOver(700, 700, 573, 242);
    const QRect tallSmall = ToolPlacement::Place(tall, Palette(Maximised(QRect(0, 0, 800, 600))), QRect(), kOpenbox);
    const Row rows[] = {
        {"shown whole at the view's corner where the palette and the object leave room",
         {P::Given{ClientAt(viewCorner, page), crate, true}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Framed{kOpenbox}},
         QRect(920, 52, 343, 654),
         QRect(921, 30, 343, 654),
         {palette, crate}},
        {"at a larger font on 1280x1024: whole beside the palette, not cut to end above it",
         {P::Given{ClientAt(viewCorner, largePage), crate, true},
          P::Shown{ObjectWindow(kLarge, largePage, {largePalette})}, P::Framed{kOpenbox}},
         QRect(266, 52, 424, 807),
         QRect(840, 30, 424, 807),
         {largePalette, crate}},
        {"taller than a small screen's room: as tall as the room clear of the bars, a scroll bar wider, beside "
         "the palette",
         {P::Given{ClientAt(smallViewCorner, largePage), smallCrate, true},
          P::Shown{ObjectWindow(kSmall, largePage, {smallPalette})}, P::Framed{kOpenbox}},
         QRect(293, 52, 441, 675),
         QRect(584, 30, 424, 807),
         {smallPalette, smallCrate}},
        {"no place for both clear: whole, in front of the palette, the object in sight",
         {P::Given{ClientAt(smallViewCorner, page), smallCrate, true},
          P::Shown{ObjectWindow(kSmall, page, {QRect(300, 200, 500, 400)})}, P::Framed{kOpenbox}},
         QRect(497, 52, 343, 654),
         QRect(665, 30, 343, 654),
         {smallCrate}},
        {"no place clear of the palette and the radar: in front of the palette, shorter, its buttons and the radar "
         "in sight",
         {P::Given{ClientAt(smallViewCorner, page), smallCrate, true},
          P::Shown{ObjectWindow(kSmall, page, {QRect(300, 200, 500, 400), QRect(0, 52, 108, 143)},
                                {QRect(300, 200, 500, 60), QRect(0, 52, 108, 143)})},
          P::Framed{kOpenbox}},
         QRect(480, 260, 360, 467),
         QRect(665, 30, 343, 654),
         {smallCrate, QRect(300, 200, 500, 60), QRect(0, 52, 108, 143)}},
        {"a frame first known as none, then another: the client keeps its size, the frame round it",
         {P::Given{ClientAt(viewCorner, page), crate, true}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Framed{QMargins()}, P::Exposed{}, P::Framed{kOpenbox}},
         QRect(920, 52, 343, 654),
         QRect(921, 30, 343, 654),
         {palette, crate}},
        {"cut by the room with no place beside the palette: shorter still, clear of it, scrolling down",
         {P::Given{ClientAt(smallViewCorner, largePage), smallCrate, true},
          P::Shown{ObjectWindow(kSmall, largePage, {QRect(300, 514, 708, 213)})}, P::Framed{kOpenbox}},
         QRect(399, 52, 441, 462),
         QRect(584, 30, 424, 807),
         {QRect(300, 514, 708, 213), smallCrate}},
        {"on a small screen: whole, clear of the palette and the object",
         {P::Given{ClientAt(smallViewCorner, page), smallCrate, true},
          P::Shown{ObjectWindow(kSmall, page, {smallPalette})}, P::Framed{kOpenbox}},
         QRect(391, 52, 343, 654),
         QRect(665, 30, 343, 654),
         {smallPalette, smallCrate}},
        {"under icewm the room its taskbar leaves is a little short: cut to it, a scroll bar wider",
         {P::Given{ClientAt(smallViewCorner, page), smallCrate, true},
          P::Shown{ObjectWindow(kSmallIcewm, page, {smallPalette})}, P::Framed{kIcewm}},
         QRect(366, 52, 368, 650),
         QRect(661, 27, 351, 657),
         {smallPalette, smallCrate}},
        {"under icewm at a larger font, no place beside the palette: cut to end above it, clear of it, scrolling "
         "down",
         {P::Given{ClientAt(smallViewCorner, icewmPage), icewmCrate, true},
          P::Shown{ObjectWindow(kSmallIcewm, icewmPage, {icewmPalette})}, P::Framed{kIcewm}},
         QRect(558, 52, 449, 385),
         QRect(580, 27, 432, 835),
         {icewmPalette, icewmCrate}},
        {"shown again for another object: that one kept in sight too",
         {P::Given{ClientAt(viewCorner, page), crate, true}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Framed{kOpenbox}, P::Hidden{}, P::Given{QRect(920, 30, 343, 654), QRect(1000, 100, 40, 40)},
          P::Shown{ObjectWindow(kLarge, page, {palette})}},
         QRect(657, 52, 343, 654),
         QRect(920, 30, 343, 654),
         {palette, QRect(1000, 100, 40, 40)}},
        // Picks: the window hidden for each and given the user's rectangle again with the new object.
        {"a later pick whose object is in sight where it stands: it stays, not back onto the one picked before",
         {P::Given{ClientAt(viewCorner, page), tree, true}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Framed{kOpenbox}, P::Exposed{}, P::Acted{}, P::Hidden{}, P::Given{userAtCorner, secondTree},
          P::Shown{ObjectWindow(kLarge, page, {palette})}, P::Exposed{}, P::Hidden{}, P::Given{userAtCorner, farCrate},
          P::Shown{ObjectWindow(kLarge, page, {palette})}},
         asideOfTree,
         userAtCorner,
         {palette, tree, secondTree, farCrate}},
        {"a later pick whose object is under it: the least move that shows it, never onto the one picked before",
         {P::Given{ClientAt(viewCorner, page), tree, true}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Framed{kOpenbox}, P::Exposed{}, P::Acted{}, P::Hidden{}, P::Given{userAtCorner, underIt},
          P::Shown{ObjectWindow(kLarge, page, {palette})}},
         QRect(357, 52, 343, 654),
         userAtCorner,
         {palette, tree, underIt}},
        {"a drop under it while it stays shown: the least move that shows it, never onto the one picked before",
         {P::Given{ClientAt(viewCorner, page), tree, true}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Framed{kOpenbox}, P::Exposed{}, P::Acted{}, P::Given{userAtCorner, underIt}},
         QRect(357, 52, 343, 654),
         userAtCorner,
         {palette, tree, underIt}},
        {"under metacity, a drop with the palettes hidden and shown for it, the hidden window reported at its "
         "frame's top and shown again a frame's edges off: it stays",
         {P::Given{ClientAt(viewCorner, page), tree, true}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Framed{kMetacity}, P::Exposed{}, P::Acted{}, P::Hidden{}, P::Reported{QRect(651, 13, 349, 670)},
          P::Given{metacityUser, secondTree}, P::Shown{ObjectWindow(kLarge, page, {palette})},
          P::Reported{QRect(647, 13, 349, 670)}, P::Exposed{}},
         QRect(651, 52, 349, 670),
         metacityUser,
         {palette, tree, secondTree}},
        {"on a small screen with the palette hidden, a later pick in sight: it stays",
         {P::Given{ClientAt(smallViewCorner, page), smallTree, true}, P::Shown{ObjectWindow(kSmall, page, {})},
          P::Framed{kOpenbox}, P::Exposed{}, P::Acted{}, P::Hidden{}, P::Given{smallUserAtCorner, secondTree},
          P::Shown{ObjectWindow(kSmall, page, {})}},
         QRect(457, 52, 343, 654),
         smallUserAtCorner,
         {smallTree, secondTree}},
        {"a client given before the frame is known, with the frame expected: whole as it first shows, and the frame "
         "known and a room change later move nothing",
         {P::Given{ClientAt(viewCorner, largePage), crate, true, kOpenbox},
          P::Shown{ObjectWindow(kLarge, largePage, {largePalette})}, P::Exposed{}, P::Framed{kOpenbox}, P::Acted{},
          P::Around{ObjectWindow(kLarge, largePage, {largePalette})},
          P::Around{ObjectWindow(Maximised(QRect(0, 0, 1280, 1000)), largePage, {largePalette})}},
         QRect(266, 52, 424, 807),
         QRect(840, 30, 424, 807),
         {largePalette, crate},
         true,
         true},
        {"a client given with a title bar expected, framed with borders too: the client keeps its size, whole",
         {P::Given{ClientAt(viewCorner, largePage), crate, true, QMargins(0, 22, 0, 0)},
          P::Shown{ObjectWindow(kLarge, largePage, {largePalette})}, P::Exposed{}, P::Framed{kIcewm}},
         QRect(258, 52, 432, 810),
         QRect(836, 27, 432, 810),
         {largePalette, crate}},
        {"openbox's answer, the frame's corner the one asked for less its edges, is not the user's",
         {P::Given{kept}, P::Shown{Palette(kLarge)}, P::Reported{kept.translated(-1, -22).adjusted(0, 0, 2, 27)},
          P::Framed{kOpenbox}},
         kept,
         kept,
         {}},
        {"metacity's places as the program starts, the frame counted into the size, are not the user's",
         {P::Given{QRect(755, 760, 511, 229)}, P::Shown{Palette(kLarge)}, P::Exposed{},
          P::Reported{QRect(755, 752, 519, 272)}, P::Framed{QMargins(4, 39, 4, 4)},
          P::Reported{QRect(755, 763, 519, 229)}, P::Reported{QRect(755, 752, 519, 272)}},
         QRect(752, 754, 511, 229),
         QRect(755, 760, 511, 229),
         {}},
        {"the window manager's own place as it maps the window is not the user's",
         {P::Given{kept}, P::Shown{Palette(kLarge)}, P::Reported{QRect(QPoint(512, 384), kept.size())},
          P::Framed{kIcewm}},
         kept,
         kept,
         {}},
        {"the owner's bars grown over it once the user acted: it stays, the user's rectangle kept",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Acted{},
          P::Around{{kLarge.room, {QRect(0, 0, 1280, 400)}, {}, QSize(120, 120), QSize(), 0, {}}}, P::Reported{kept}},
         kept,
         kept,
         {},
         false},
        {"the owner still being laid out at start, its bars come over it: placed clear of them, the user's "
         "rectangle kept",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)},
          P::Around{{kLarge.room, {QRect(0, 0, 1280, 400)}, {}, QSize(120, 120), QSize(), 0, {}}}, P::Reported{kept}},
         QRect(300, 400, 275, 279),
         kept,
         {}},
        {"an answer to the placement asked before the frame was known, after the one asked with it: not the "
         "user's",
         {P::Given{kept}, P::Shown{Palette(kLarge)}, P::Framed{kOpenbox}, P::Exposed{},
          P::Reported{QRect(kept.topLeft() - QPoint(2, 25), kept.size() + QSize(2, 27))}},
         kept,
         kept,
         {}},
        {"moved before the user first clicked or typed anything, once shown and framed: where it was put, kept",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Reported{kept},
          P::Reported{QRect(QPoint(100, 500), kept.size())}},
         QRect(QPoint(100, 500), kept.size()),
         QRect(QPoint(100, 500), kept.size()),
         {}},
        {"sized by a border before the user first clicked or typed anything: the size kept",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Reported{kept},
          P::Reported{kept.adjusted(-60, 0, 0, 0)}},
         kept.adjusted(-60, 0, 0, 0),
         kept.adjusted(-60, 0, 0, 0),
         {}},
        {"the frame's sides counted into the size as the window manager frames it, the user having acted: not a "
         "size anyone gave",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Acted{}, P::Reported{kept},
          P::Reported{QRect(kept.topLeft(), kept.size() + QSize(2, 0))}},
         kept,
         kept,
         {}},
        {"one side of the frame counted into the size as the window manager frames it, late on a busy machine: "
         "not a size anyone gave",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Reported{kept},
          P::Reported{kept.adjusted(0, 0, 0, kOpenbox.bottom())}},
         kept,
         kept,
         {}},
        {"the same with the corner moved by that side: not a place anyone gave",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Reported{kept},
          P::Reported{kept.adjusted(0, -kOpenbox.bottom(), 0, 0)}},
         kept,
         kept,
         {}},
        {"moved by the user: left where the user put it",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Acted{},
          P::Reported{QRect(QPoint(100, 500), kept.size())}},
         QRect(QPoint(100, 500), kept.size()),
         QRect(QPoint(100, 500), kept.size()),
         {}},
        {"sized by the user",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Acted{},
          P::Reported{kept.adjusted(0, 0, 40, 20)}},
         kept.adjusted(0, 0, 40, 20),
         kept.adjusted(0, 0, 40, 20),
         {}},
        {"the screen made smaller: inside it, the window manager's push is not the user's",
         {P::Given{QRect(990, 725, 273, 257)}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)},
          P::Around{Palette(Maximised(QRect(0, 0, 800, 600)))}, P::Reported{QRect(527, 343, 273, 257)}},
         QRect(510, 302, 273, 257),
         QRect(990, 725, 273, 257),
         {}},
        {"the window manager's push comes before the program knows the smaller screen: not the user's",
         {P::Given{QRect(990, 725, 273, 257)}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)},
          P::Reported{QRect(527, 343, 273, 257)}, P::Around{Palette(Maximised(QRect(0, 0, 800, 600)))}},
         QRect(510, 302, 273, 257),
         QRect(990, 725, 273, 257),
         {}},
        {"fitted to a smaller screen, the window fitted before it comes over it: clear of it again",
         {P::Given{QRect(990, 725, 273, 257)}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Acted{},
          P::Around{Palette(Maximised(QRect(0, 0, 800, 600)))},
          P::Around{{QRect(0, 0, 800, 600),
                     Maximised(QRect(0, 0, 800, 600)).bars,
                     {QRect(400, 250, 300, 300)},
                     QSize(120, 120),
                     QSize(),
                     0,
                     {}}}},
         QRect(127, 302, 273, 257),
         QRect(990, 725, 273, 257),
         {QRect(400, 250, 300, 300)}},
        {"the screen large again: the user's rectangle again",
         {P::Given{QRect(990, 725, 273, 257)}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)},
          P::Around{Palette(Maximised(QRect(0, 0, 800, 600)))}, P::Reported{QRect(527, 343, 273, 257)},
          P::Around{Palette(kLarge)}},
         QRect(990, 725, 273, 257),
         QRect(990, 725, 273, 257),
         {}},
        {"the screen large again, the size carried out before the move: not the user's; clear of the window "
         "fitted before it as that comes back over it",
         {P::Given{tall}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Acted{},
          P::Around{Palette(Maximised(QRect(0, 0, 800, 600)))}, P::Reported{tallSmall}, P::Around{Palette(kLarge)},
          P::Reported{QRect(tallSmall.topLeft(), tall.size())}, P::Reported{tall},
          P::Around{{kLarge.room, kLarge.bars, {backOver}, QSize(120, 120), QSize(), 0, {}}}},
         QRect(400, 100, 300, 800),
         tall,
         {backOver}},
        {"the screen large again before the owner is laid out in it: clear of its bars once they come over it",
         {P::Given{QRect(1000, 300, 273, 257)}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Acted{},
          P::Around{Palette(Maximised(QRect(0, 0, 800, 600)))},
          P::Around{{kLarge.room, Maximised(QRect(0, 0, 800, 600)).bars, {}, QSize(120, 120), QSize(), 0, {}}},
          P::Around{Palette(kLarge)}},
         QRect(990, 300, 273, 257),
         QRect(1000, 300, 273, 257),
         {}},
        {"kept from a larger font, almost wholly below the screen: moved in whole",
         {P::Given{QRect(944, 980, 639, 256)}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}},
         QRect(624, 727, 639, 256),
         QRect(944, 980, 639, 256),
         {}},
        {"no place of its height clear of the bars: shorter, clear of them",
         {P::Given{QRect(724, 0, 300, 768)}, P::Framed{kOpenbox},
          P::Shown{{kSmall.room, {QRect(0, 0, 1024, 20)}, {}, QSize(100, 100), QSize(), kScrollBar, {}}}},
         QRect(707, 20, 317, 748),
         QRect(724, 0, 300, 768),
         {}},
        {"hidden and shown again at once (a pick): where the window manager left it hidden, reported after the "
         "showing, is not the user's",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Exposed{}, P::Acted{}, P::Hidden{},
          P::Shown{Palette(kLarge)}, P::Reported{QRect(QPoint(-1, -20), kept.size())}, P::Exposed{}},
         kept,
         kept,
         {}},
        {"hidden, what the window system reports is not the user's",
         {P::Given{kept}, P::Framed{kOpenbox}, P::Shown{Palette(kLarge)}, P::Hidden{},
          P::Reported{QRect(0, 0, 100, 100)}},
         kept,
         kept,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ToolPlacement placement;
        ToolSurroundings around;
        std::optional<QRect> firstShown;
        for (const P::Event& event : row.events) {
            if (const auto* shown = std::get_if<P::Shown>(&event)) {
                around = shown->around;
            } else if (const auto* changed = std::get_if<P::Around>(&event)) {
                around = changed->around;
            }
            placement.Feed(event);
            if (std::holds_alternative<P::Shown>(event) && !firstShown) {
                firstShown = placement.Placed();
            }
        }
        ASSERT_TRUE(placement.Placed());
        const QRect placed = *placement.Placed();
        if (row.firstStands) {
            EXPECT_EQ(firstShown, placed);
        }
        EXPECT_EQ(placed, row.placed);
        EXPECT_EQ(placement.User(), row.user);
        EXPECT_TRUE(around.room.contains(placed)) << testing::PrintToString(placed);
        EXPECT_TRUE(!row.clearOfBars || !Covers(placed, around.bars)) << testing::PrintToString(placed);
        EXPECT_FALSE(Covers(placed, row.clearOf)) << testing::PrintToString(placed);
    }
}

// How window managers answer a placement: where the window stands once the window manager has
// dealt with a rectangle asked with the frame the program knew then, as it maps the window (first,
// or shown again) or moves it.
struct WindowManager {
    const char* name;
    QMargins frame;
    // The window shown again stands this many times the frame's edges up and left of where it was
    // asked (metacity: once); the first mapping too where `firstToo`.
    int remapOff = 0;
    bool firstToo = false;
    // The frames the window system tells of as it frames the window, in turn, where that is not the
    // frame alone (none first, a frame without its title first, the frame told twice).
    std::vector<QMargins> told = {};

    QRect Answer(const QRect& asked, const QMargins& known, bool mapped, bool first) const
    {
        // The client where it was asked, the frame round it.
        QRect rect = asked.marginsRemoved(known).marginsAdded(frame);
        if (mapped && (!first || firstToo)) {
            rect.translate(-remapOff * QPoint(frame.left(), frame.top()));
        }
        return rect;
    }
};

// A user's session with the palette: it shows, three picks hide it for the drag and show it again
// while Object Characteristics comes and the owner's bars change, then the user drags it by the
// title bar, sizes it by its left border, a pager moves it, and it is hidden and shown again. The
// window stands still through the picks, where it was first placed, and the user's rectangle is
// the one given; after the user's moves it is where the user left it, never moved back.
TEST(ToolPlacementTest, PicksAndTheUsersMovesUnderEachWindowManager)
{
    const WindowManager managers[] = {
        {"openbox", kOpenbox},
        {"icewm", kIcewm},
        {"metacity", QMargins(4, 39, 4, 4), 1},
        {"a window manager that counts the frame twice as it maps", QMargins(3, 24, 3, 3), 2, true},
    };
    const QRect given(990, 725, 273, 257);
    const ToolSurroundings around = Palette(kLarge);
    // Object Characteristics up, the owner restored: bars elsewhere, one over the palette.
    ToolSurroundings changed = around;
    changed.bars.push_back(QRect(900, 700, 200, 60));
    for (const WindowManager& wm : managers) {
        SCOPED_TRACE(wm.name);
        ToolPlacement placement;
        // What the placement asks is answered by the window manager, and that answer reported.
        int rounds = 0;
        std::vector<QRect> asked;
        const auto feed = [&](const P::Event& event, bool mapped, bool first) {
            std::optional<QRect> ask = placement.Feed(event);
            while (ask && rounds++ < 20) {
                asked.push_back(*ask);
                const QRect answer = wm.Answer(*ask, placement.Frame(), mapped, first);
                mapped = false;
                ask = placement.Feed(P::Reported{answer});
            }
        };
        feed(P::Given{given}, false, true);
        asked.clear();
        placement.Feed(P::Shown{around});
        placement.Feed(P::Reported{wm.Answer(given, QMargins(), true, true)});
        feed(P::Framed{wm.frame}, false, true);
        placement.Feed(P::Exposed{});
        // The palette's Objects button clicked.
        placement.Feed(P::Acted{});
        ASSERT_TRUE(placement.Placed());
        const QRect home = *placement.Placed();
        EXPECT_EQ(home, given);
        EXPECT_EQ(placement.User(), given);

        for (int pick = 1; pick <= 3; ++pick) {
            SCOPED_TRACE(testing::Message() << "pick " << pick);
            asked.clear();
            placement.Feed(P::Hidden{});
            feed(P::Shown{around}, true, false);
            placement.Feed(P::Exposed{});
            feed(P::Around{changed}, false, false);
            feed(P::Around{around}, false, false);
            for (const QRect& rect : asked) {
                EXPECT_EQ(rect, home) << "asked to stand elsewhere";
            }
            EXPECT_EQ(placement.Placed(), home);
            EXPECT_EQ(placement.User(), given);
        }

        // Dragged by the title bar, sized by the left border, moved by a pager: never moved back.
        const QRect dragged(600, 500, 273, 257), sized = dragged.adjusted(-40, 0, 0, 30), paged(50, 60, 313, 287);
        for (const QRect& rect : {QRect(980, 715, 273, 257), QRect(800, 600, 273, 257), dragged, sized, paged}) {
            EXPECT_FALSE(placement.Feed(P::Reported{rect})) << testing::PrintToString(rect);
            EXPECT_EQ(placement.User(), rect);
        }
        placement.Feed(P::Hidden{});
        asked.clear();
        feed(P::Shown{around}, true, false);
        EXPECT_EQ(placement.Placed(), paged);
        EXPECT_EQ(placement.User(), paged);
    }
}

// What is kept for the next start is the frame the window stood in, under each window manager's
// frame and way of telling it, for the palette (given at the view's corner by its client's width
// and a guessed title bar) and the radar (given by its client at the view's top left): the next
// start, given what was kept, shows the window in the same frame. A room that shrinks past the
// window meanwhile changes nothing kept.
TEST(ToolPlacementTest, WhatIsKeptIsTheFrameShownUnderEachWindowManager)
{
    const WindowManager managers[] = {
        {"openbox", QMargins(1, 20, 1, 5)},
        {"icewm", QMargins(5, 24, 5, 5)},
        {"metacity, none told first", QMargins(4, 39, 4, 4), 1, false, {QMargins(), QMargins(4, 39, 4, 4)}},
        {"fluxbox, the frame told without its title first",
         QMargins(1, 22, 1, 1),
         0,
         false,
         {QMargins(1, 1, 1, 1), QMargins(1, 22, 1, 1)}},
        {"a window manager that tells its frame twice",
         QMargins(3, 24, 3, 3),
         2,
         true,
         {QMargins(3, 24, 3, 3), QMargins(3, 24, 3, 3)}},
    };
    const QSize paletteClient(511, 204), radarClient(100, 100);
    const QPoint viewCorner(1262, 982);
    struct Tool {
        const char* what;
        QRect given;
        QSize least;
    };
    const Tool tools[] = {
        {"the palette", QRect(viewCorner - QPoint(510, 223), paletteClient + QSize(0, 20)), paletteClient},
        {"the radar", QRect(QPoint(0, 52), radarClient), radarClient},
    };
    for (const WindowManager& wm : managers) {
        for (const Tool& tool : tools) {
            SCOPED_TRACE(testing::Message() << tool.what << " under " << wm.name);
            ToolSurroundings around = Palette(kLarge);
            around.least = tool.least;
            // One start on fresh settings: the frame the window stands in, and what is kept.
            const auto start = [&](const QRect& given) {
                ToolPlacement placement;
                std::optional<QRect> shown;
                int rounds = 0;
                const auto feed = [&](const P::Event& event, bool mapped) {
                    std::optional<QRect> ask = placement.Feed(event);
                    while (ask && rounds++ < 20) {
                        shown = wm.Answer(*ask, placement.Frame(), mapped, true);
                        mapped = false;
                        ask = placement.Feed(P::Reported{*shown});
                    }
                };
                feed(P::Given{given}, false);
                if (!shown) {
                    shown = wm.Answer(given, QMargins(), true, true);
                }
                feed(P::Shown{around}, true);
                placement.Feed(P::Reported{*shown});
                for (const QMargins& frame : wm.told.empty() ? std::vector<QMargins>{wm.frame} : wm.told) {
                    feed(P::Framed{frame}, false);
                }
                placement.Feed(P::Exposed{});
                placement.Feed(P::Acted{});
                EXPECT_TRUE(around.room.contains(*shown)) << testing::PrintToString(*shown);
                EXPECT_FALSE(Covers(*shown, around.bars)) << testing::PrintToString(*shown);
                EXPECT_EQ(shown->size(), tool.least.grownBy(wm.frame));
                EXPECT_EQ(placement.Kept(), shown);
                const std::optional<QRect> kept = placement.Kept();
                // A screen made smaller, the window manager moving the window into it before the
                // program hears of the new room, and large again: fitted meanwhile, nothing else kept.
                const QRect small(0, 0, 640, 480);
                feed(P::Reported{FitIntoRoom(*shown, small)}, false);
                feed(P::Around{Palette(Maximised(small))}, false);
                EXPECT_EQ(placement.Kept(), kept);
                feed(P::Around{around}, false);
                EXPECT_EQ(placement.Kept(), kept);
                return std::pair(*shown, kept.value_or(QRect()));
            };
            const auto [first, kept] = start(tool.given);
            const auto [again, keptAgain] = start(kept);
            EXPECT_EQ(again, first);
            EXPECT_EQ(keptAgain, kept);
        }
    }
}

// A window never given a place shows where the window manager puts it; nothing it reports is the
// user's rectangle.
TEST(ToolPlacementTest, AWindowWithNoPlaceGoesWhereTheWindowManagerPutsIt)
{
    ToolPlacement placement;
    EXPECT_FALSE(placement.Feed(P::Shown{Palette(kLarge)}));
    EXPECT_FALSE(placement.Feed(P::Framed{kOpenbox}));
    EXPECT_FALSE(placement.Feed(P::Reported{QRect(100, 100, 200, 200)}));
    EXPECT_FALSE(placement.User());
}

// Two tool windows over the same owner: the one shown first keeps its place whatever comes up
// after it, and a window manager that keeps its own place is not answered for ever.
TEST(ToolPlacementTest, TheWindowShownFirstKeepsItsPlace)
{
    ToolPlacement palette;
    const QRect wanted(734, 470, 273, 257);
    palette.Feed(P::Given{wanted});
    palette.Feed(P::Framed{kOpenbox});
    EXPECT_EQ(palette.Feed(P::Shown{Palette(kSmall)}), wanted);
    palette.Feed(P::Acted{});
    // Object Characteristics shown over it: the palette stays.
    EXPECT_FALSE(palette.Feed(P::Around{Palette(kSmall)}));
    EXPECT_EQ(palette.User(), wanted);

    // At start a frame first known as none, then the window manager's: asked again with it, so
    // that the client is the frame's inside, not the frame's size.
    ToolPlacement framedLate;
    framedLate.Feed(P::Given{wanted});
    framedLate.Feed(P::Shown{Palette(kSmall)});
    framedLate.Feed(P::Framed{QMargins()});
    EXPECT_EQ(framedLate.Feed(P::Framed{kOpenbox}), wanted);

    ToolPlacement radar;
    radar.Feed(P::Given{wanted});
    radar.Feed(P::Shown{Palette(kSmall)});
    int answers = 0;
    for (int i = 0; i < 10; ++i) {
        answers += radar.Feed(P::Reported{QRect(QPoint(10 + i, 300), wanted.size())}) ? 1 : 0;
    }
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(radar.User(), wanted);
}

} // namespace
} // namespace platform
