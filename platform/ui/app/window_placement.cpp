#include "platform/ui/app/window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

bool CoversAny(const QRect& rect, std::span<const QRect> taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(rect); });
}

long long Area(const QRect& r)
{
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The largest part of `rect` that covers none of `taken`, cut off one side per rectangle in
// its way; empty where nothing is left.
QRect PartLeftFree(QRect rect, std::span<const QRect> taken)
{
    for (size_t pass = 0; pass <= taken.size(); ++pass) {
        const auto in = std::find_if(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(rect); });
        if (in == taken.end()) {
            return rect;
        }
        const QRect& t = *in;
        QRect best;
        const auto consider = [&](QRect cut) {
            if (!cut.isEmpty() && Area(cut) > Area(best)) {
                best = cut;
            }
        };
        if (t.top() > rect.top()) {
            consider(QRect(rect.topLeft(), QPoint(rect.right(), t.top() - 1)));
        }
        if (t.bottom() < rect.bottom()) {
            consider(QRect(QPoint(rect.left(), t.bottom() + 1), rect.bottomRight()));
        }
        if (t.left() > rect.left()) {
            consider(QRect(rect.topLeft(), QPoint(t.left() - 1, rect.bottom())));
        }
        if (t.right() < rect.right()) {
            consider(QRect(QPoint(t.right() + 1, rect.top()), rect.bottomRight()));
        }
        if (best.isEmpty()) {
            return {};
        }
        rect = best;
    }
    return CoversAny(rect, taken) ? QRect() : rect;
}

// The place of `rect`'s size in `room` nearest to it that covers none of `taken`. A nearest
// place touches the room's edge or a taken rectangle on each axis, or keeps that coordinate.
std::optional<QRect> NearestFreePlace(const QRect& rect, const QRect& room, std::span<const QRect> taken)
{
    std::vector<int> xs{rect.left(), room.left(), room.right() - rect.width() + 1};
    std::vector<int> ys{rect.top(), room.top(), room.bottom() - rect.height() + 1};
    for (const QRect& t : taken) {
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
            if (!room.contains(candidate) || CoversAny(candidate, taken)) {
                continue;
            }
            const long long distance = std::llabs(static_cast<long long>(x) - rect.left()) +
                std::llabs(static_cast<long long>(y) - rect.top());
            if (distance < best) {
                best = distance;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

// The part of a widget on the screen that the widgets round it up to its window leave in sight.
QRect SeenPart(const QWidget& w)
{
    QRect seen(w.mapToGlobal(QPoint(0, 0)), w.size());
    for (const QWidget* p = w.parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        seen &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    }
    return seen;
}

} // namespace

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

QRect PlaceClear(const QRect& wanted, const QRect& room, std::span<const QRect> taken, QSize minimum)
{
    const QRect fitted = FitIntoRoom(wanted, room);
    std::vector<QRect> inRoom;
    for (const QRect& t : taken) {
        if (!t.isEmpty()) {
            inRoom.push_back(t);
        }
    }
    if (!CoversAny(fitted, inRoom)) {
        return fitted;
    }
    // Moved before it is shrunk: a window cut shorter than it asked for hides what it holds.
    if (const std::optional<QRect> moved = NearestFreePlace(fitted, room.isEmpty() ? fitted : room, inRoom)) {
        return *moved;
    }
    const QRect left = PartLeftFree(fitted, inRoom);
    if (!left.isEmpty() && left.width() >= minimum.width() && left.height() >= minimum.height()) {
        return left;
    }
    // Shorter, down to its least height, where only a shorter place is free: what it holds scrolls.
    const int least = std::max(minimum.height(), 1);
    const int step = std::max((fitted.height() - least) / 8, 1);
    for (int height = fitted.height() - step; height >= least;
         height = height == least ? 0 : std::max(height - step, least)) {
        if (const std::optional<QRect> shorter = NearestFreePlace(
                QRect(fitted.topLeft(), QSize(fitted.width(), height)), room.isEmpty() ? fitted : room, inRoom)) {
            return *shorter;
        }
    }
    return fitted;
}

QRect AvailableRoomFor(const QRect& rect)
{
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen) {
        // Off every screen: the nearest one takes it back.
        long long best = LLONG_MAX;
        for (QScreen* s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            const long long dx = std::max({g.left() - rect.center().x(), 0, rect.center().x() - g.right()});
            const long long dy = std::max({g.top() - rect.center().y(), 0, rect.center().y() - g.bottom()});
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                screen = s;
            }
        }
    }
    return screen ? screen->availableGeometry() : QRect();
}

std::vector<QRect> RoomTakenBeside(const QWidget& window, bool otherWindows)
{
    std::vector<QRect> rects;
    const QWidget* owner = window.parentWidget();
    if (!owner) {
        return rects;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!otherWindows || w == &window || w->parentWidget() != owner || w->isModal() ||
            w->property(kUnplaced).toBool()) {
            continue;
        }
        const QVariant mine = window.property(kShownOrder), theirs = w->property(kShownOrder);
        if (mine.isValid() && theirs.isValid() && theirs.toULongLong() > mine.toULongLong()) {
            continue;
        }
        const bool floating = w->windowType() == Qt::Tool || w->windowType() == Qt::Dialog;
        if (floating && (w->isVisible() || w->property(kHiddenForNow).toBool())) {
            rects.push_back(w->frameGeometry());
        }
    }
    for (const QWidget* bar : owner->findChildren<QWidget*>()) {
        if (bar->window() == owner && bar->isVisible() &&
            (qobject_cast<const QMenuBar*>(bar) || qobject_cast<const QToolBar*>(bar) ||
             qobject_cast<const QStatusBar*>(bar) || qobject_cast<const QScrollBar*>(bar))) {
            rects.push_back(SeenPart(*bar));
        }
    }
    return rects;
}

} // namespace platform
