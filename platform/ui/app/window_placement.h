#pragma once
// Where a floating window goes on the screen: inside the room the screen leaves windows (its
// available area), moved there before it is shrunk, and clear of the other floating windows over
// the same owner and of its bars, so that none hides another's controls.
#include <QRect>
#include <QSize>
#include <span>
#include <vector>

class QWidget;

namespace platform {

// `rect` moved into `room`, and shrunk to the room where it is larger.
QRect FitIntoRoom(QRect rect, const QRect& room);

// Where a window that asks for `wanted` goes: fitted into `room`; where it then covers one of
// `taken`, the nearest place of its size in the room where it covers none; where there is none,
// it keeps its place and takes the part left free when that is at least `minimum`, else the
// nearest free place of a shorter height down to `minimum`'s, else the fitted rectangle.
QRect PlaceClear(const QRect& wanted, const QRect& room, std::span<const QRect> taken, QSize minimum);

// The available area of the screen under `rect` (under its centre, else the screen nearest to
// it); empty without a screen.
QRect AvailableRoomFor(const QRect& rect);

// A window with this property true is hidden only for a while (a drag): it keeps its place.
inline constexpr const char* kHiddenForNow = "kesHiddenForNow";
// A window with this property true was never given a place: it shows where it may, and takes
// none from the others.
inline constexpr const char* kUnplaced = "kesUnplaced";

// The order in which a floating window was last shown (a number, the latest the largest): one
// shown before another keeps its place when they are placed again, the later one gives way.
inline constexpr const char* kShownOrder = "kesShownOrder";

// What a floating window keeps clear of: the frame rectangles of the other floating windows over
// its owner (tool windows, modeless dialogs) that have a place and are shown, or hidden only for
// a while, and were shown before it, and the owner's menus, toolbars, status bar and scroll bars (a view's) in sight.
// The owner's bars alone without `otherWindows`.
std::vector<QRect> RoomTakenBeside(const QWidget& window, bool otherWindows = true);

} // namespace platform
