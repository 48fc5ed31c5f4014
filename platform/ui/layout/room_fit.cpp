#include "platform/ui/layout/room_fit.h"

#include <algorithm>

namespace platform {

QRect FitIntoRoom(QRect rect, const QRect& room)
{
    if (room.isEmpty()) {
        return rect;
    }
    rect.setWidth(std::min(rect.width(), room.width()));
    rect.setHeight(std::min(rect.height(), room.height()));
    rect.moveLeft(std::clamp(rect.left(), room.left(), room.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), room.top(), room.bottom() - rect.height() + 1));
    return rect;
}

ScrollBarsShown ScrollBarsFor(QSize content, QSize room, int extent)
{
    ScrollBarsShown bars;
    bars.down = content.height() > room.height();
    // A bar one way takes its width from the room the other way, which may call for the other bar.
    bars.across = content.width() > room.width() - (bars.down ? extent : 0);
    bars.down = bars.down || (bars.across && content.height() > room.height() - extent);
    return bars;
}

} // namespace platform
