/*
 * Finds the place nearest a wanted rectangle that lies inside a room and clear of taken
 * rectangles, and gathers what such a search needs: the screen's room and the owner's bars. The
 * search gets both as arguments and reads no widget or screen itself. All rectangles must
 * therefore share one coordinate system, which for the room and bars is the screen's.
 */
#include "platform/ui/app/window_placement.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/ui/app/window_room.h"

namespace platform {

namespace {

bool CoversAny(const QRect& rect, std::span<const QRect> taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(rect); });
}

// The part of a widget on the screen that the widgets round it up to its window leave in sight.
QRect SeenPart(const QWidget& w)
{
    QRect seen(w.mapToGlobal(QPoint(0, 0)), w.size());
    // The window itself still clips, then the walk ends; its own parent does not clip it.
    for (const QWidget* p = w.parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        seen &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    }
    return seen;
}

} // namespace

std::optional<QRect> NearestFreePlace(const QRect& rect, const QRect& room, std::span<const QRect> taken)
{
    // A nearest place touches the room's edge or a taken rectangle on each axis, or keeps that
    // coordinate.
    std::vector<int> xs{rect.left(), room.left(), room.right() - rect.width() + 1};
    std::vector<int> ys{rect.top(), room.top(), room.bottom() - rect.height() + 1};
    for (const QRect& t : taken) {
        // QRect's right() is the last column inside: a 30 wide rectangle beside one spanning 40 to
        // 69 goes to 10 or 70.
        xs.push_back(t.left() - rect.width());
        xs.push_back(t.right() + 1);
        ys.push_back(t.top() - rect.height());
        ys.push_back(t.bottom() + 1);
    }
    std::optional<QRect> nearest;
    long long best = LLONG_MAX;
    for (const int y : ys) {
        for (const int x : xs) {
            const QRect candidate(QPoint(x, y), rect.size());
            // A rectangle larger than the room fails here at every candidate, so the result is
            // none.
            if (!room.contains(candidate) || CoversAny(candidate, taken)) {
                continue;
            }
            const long long distance = std::llabs(static_cast<long long>(x) - rect.left()) +
                std::llabs(static_cast<long long>(y) - rect.top());
            // Strictly less keeps the first of equals; the unchanged top is tried first, so a
            // sideways move beats an equally long vertical one.
            if (distance < best) {
                best = distance;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

QRect AvailableRoomFor(const QRect& rect)
{
    return WindowRoom::RoomUnder(rect);
}

std::vector<QRect> OwnerBars(const QWidget& window)
{
    std::vector<QRect> rects;
    const QWidget* owner = window.parentWidget();
    if (!owner) {
        return rects;
    }
    for (const QWidget* bar : owner->findChildren<QWidget*>()) {
        // The search descends into child windows too; a toolbar floating as its own window is left
        // out here.
        if (bar->window() == owner && bar->isVisible() &&
            (qobject_cast<const QMenuBar*>(bar) || qobject_cast<const QToolBar*>(bar) ||
             qobject_cast<const QStatusBar*>(bar) || qobject_cast<const QScrollBar*>(bar))) {
            rects.push_back(SeenPart(*bar));
        }
    }
    return rects;
}

} // namespace platform
