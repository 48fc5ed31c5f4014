#pragma once
// The geometry a floating window is placed with: the room the screen leaves windows (its
// available area), the free places in it, and what the owner's bars take of it (the policy is
// tool_placement.h; what the owner's tool windows take of it, tool_window_group.h).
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

// The owner's menus, toolbars, status bar and scroll bars (a view's), as far as they are in sight.
std::vector<QRect> OwnerBars(const QWidget& window);

} // namespace platform
