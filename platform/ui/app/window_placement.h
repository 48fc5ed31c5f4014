#pragma once
// The geometry a floating window is placed with: the room the screen leaves windows (its
// available area), the free places in it, and what the owner's other floating windows and its
// bars take of it (the policy is tool_placement.h).
#include <QRect>
#include <QSize>
#include <optional>
#include <span>
#include <vector>

#include "platform/ui/layout/room_fit.h"

class QWidget;

namespace platform {

// The place of `rect`'s size in `room` nearest to it that covers none of `taken`; none where
// there is no such place.
std::optional<QRect> NearestFreePlace(const QRect& rect, const QRect& room, std::span<const QRect> taken);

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

// The frame rectangles of the other floating windows over `window`'s owner (tool windows,
// modeless dialogs) that have a place and are shown, or hidden only for a while, and were shown
// before it.
std::vector<QRect> OtherToolWindowsBefore(const QWidget& window);

// The owner's menus, toolbars, status bar and scroll bars (a view's), as far as they are in sight.
std::vector<QRect> OwnerBars(const QWidget& window);

} // namespace platform
