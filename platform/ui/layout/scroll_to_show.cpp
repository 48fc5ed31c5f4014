#include "platform/ui/layout/scroll_to_show.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QVariant>
#include <algorithm>

namespace platform {

namespace {

constexpr const char* kKeptInSight = "platform.keptInSight";

// One axis: where a view `room` long standing at `at` goes; spans are [from, to).
int ScrolledTo(int at, int room, int from, int to, int keepFrom, int keepTo)
{
    const bool apart = keepFrom < keepTo && (keepTo <= from || to <= keepFrom);
    if (apart) {
        const int first = std::min(from, keepFrom);
        const int last = std::max(to, keepTo);
        if (last - first <= room) {
            return std::clamp(at, last - room, first);
        }
        // A control too wide to stand whole beside what is kept, however near: what is kept, the
        // control's start and as much of it as fits. One that only stands too far from it is
        // shown whole, what is kept giving way.
        const int beside = room - (keepTo - keepFrom);
        if (keepTo <= from && from < keepFrom + room && to - from > beside) {
            return keepFrom;
        }
    }
    return to - from <= room ? std::clamp(at, to - room, from) : from;
}

// The part of `w` a view shows of it.
QRect ShownPart(const QWidget& w)
{
    if (const auto* tabs = qobject_cast<const QTabBar*>(&w); tabs && tabs->currentIndex() >= 0) {
        return tabs->tabRect(tabs->currentIndex());
    }
    return w.rect();
}

} // namespace

void KeepInSight(QWidget& w)
{
    w.setProperty(kKeptInSight, true);
}

void ScrollToShow(const QWidget& control)
{
    for (QWidget* w = control.parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        QWidget* inner = area ? area->widget() : nullptr;
        if (!inner || !inner->isAncestorOf(&control)) {
            continue;
        }
        const QRect shown(-inner->pos(), area->viewport()->size());
        const QRect part = ShownPart(control).translated(control.mapTo(inner, QPoint(0, 0)));
        // What is kept counts on each axis where it lies apart from the control there.
        QRect across;
        QRect down;
        for (QWidget* kept : inner->findChildren<QWidget*>()) {
            if (kept->property(kKeptInSight).toBool() && kept->isVisibleTo(inner) && !kept->isAncestorOf(&control) &&
                kept != &control) {
                const QRect r(kept->mapTo(inner, QPoint(0, 0)), kept->size());
                if (r.right() < part.left() || part.right() < r.left()) {
                    across |= r;
                }
                if (r.bottom() < part.top() || part.bottom() < r.top()) {
                    down |= r;
                }
            }
        }
        area->horizontalScrollBar()->setValue(ScrolledTo(shown.left(), shown.width(), part.left(), part.right() + 1,
                                                         across.left(), across.left() + across.width()));
        area->verticalScrollBar()->setValue(ScrolledTo(shown.top(), shown.height(), part.top(), part.bottom() + 1,
                                                       down.top(), down.top() + down.height()));
        return;
    }
}

} // namespace platform
