#include "platform/ui/layout/scroll_to_show.h"

#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr const char* kKeptInSight = "platform.keptInSight";
constexpr const char* kKeptAtFoot = "platform.keptAtFoot";
constexpr const char* kHeld = "platform.scrollHeld";
// Where a widget kept at the foot stands in its window with the window's foot in sight, and where
// PinToFoot last put it: moved elsewhere since, its window laid it out anew.
constexpr const char* kFootHome = "platform.footHome";
constexpr const char* kFootPinned = "platform.footPinned";

struct Foot {
    QWidget* widget;
    QPoint home;
    // From its top to its window's foot, at home.
    int band;
};

std::vector<Foot> FeetIn(const QWidget& inner)
{
    std::vector<Foot> feet;
    for (QWidget* w : inner.findChildren<QWidget*>()) {
        if (!w->property(kKeptAtFoot).toBool() || !w->isVisibleTo(&inner)) {
            continue;
        }
        const QVariant pinned = w->property(kFootPinned);
        const QPoint home =
            pinned.isValid() && pinned.toPoint() == w->pos() ? w->property(kFootHome).toPoint() : w->pos();
        feet.push_back({w, home, w->parentWidget()->height() - home.y()});
    }
    return feet;
}

// The foot stands over a view where it leaves the view at least half its height.
bool Pinned(const Foot& foot, int viewHeight)
{
    return 2 * foot.band <= viewHeight;
}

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

// The current row of an item view, where the view shows it; empty otherwise.
QRect CurrentRow(const QWidget& w)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&w);
    if (!view || !view->currentIndex().isValid()) {
        return QRect();
    }
    const QRect row = view->visualRect(view->currentIndex()) & view->viewport()->rect();
    return row.isEmpty() ? QRect() : row.translated(view->viewport()->pos());
}

// The part of `w` a view shows of it: a tab bar's current tab; an item view's current row, else
// its first (what the keys act on there), with the view's top; the whole control otherwise.
QRect ShownPart(const QWidget& w)
{
    if (const auto* tabs = qobject_cast<const QTabBar*>(&w); tabs && tabs->currentIndex() >= 0) {
        return tabs->tabRect(tabs->currentIndex());
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&w); view && view->model()) {
        QRect row = CurrentRow(w);
        if (row.isEmpty() && !view->currentIndex().isValid()) {
            const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
            const QRect top = first.isValid() ? view->visualRect(first) & view->viewport()->rect() : QRect();
            row = top.isEmpty() ? QRect() : top.translated(view->viewport()->pos());
        }
        if (!row.isEmpty()) {
            // From the control's top (its frame, a header), as wide as the control.
            return QRect(0, 0, w.width(), row.bottom() + 1);
        }
    }
    return w.rect();
}

// The places a view may stand at, [low, high], to show a span whole.
struct Places {
    int low;
    int high;
};
// For a span [from, to) that shows where the view's first `room` pixels are.
Places PlacesFor(int from, int to, int room)
{
    return {to - room, from};
}

// Narrows `places` by each span's in turn, in their order of choice, as long as a place is left.
void Narrow(Places& places, const std::vector<Places>& spans)
{
    for (const Places& span : spans) {
        const Places both{std::max(places.low, span.low), std::min(places.high, span.high)};
        if (both.low > both.high) {
            return;
        }
        places = both;
    }
}

} // namespace

void KeepInSight(QWidget& w)
{
    w.setProperty(kKeptInSight, true);
}

void KeepAtFoot(QWidget& w)
{
    w.setProperty(kKeptAtFoot, true);
}

bool KeptAtFoot(const QWidget& w)
{
    return w.property(kKeptAtFoot).toBool();
}

void PinToFoot(QScrollArea& area)
{
    QWidget* inner = area.widget();
    if (!inner) {
        return;
    }
    const int viewHeight = area.viewport()->height();
    const int viewFoot = -inner->y() + viewHeight;
    const std::vector<Foot> feet = FeetIn(*inner);
    for (const Foot& foot : feet) {
        QWidget* window = foot.widget->parentWidget();
        QPoint to = foot.home;
        if (Pinned(foot, viewHeight)) {
            // The lowest of its window's feet down against the view's foot, so that nothing scrolls
            // past under them, the others where they stand over it, until their places come into sight.
            int lowest = 0;
            for (const Foot& other : feet) {
                if (other.widget->parentWidget() == window && Pinned(other, viewHeight)) {
                    lowest = std::max(lowest, other.home.y() + other.widget->height());
                }
            }
            const int footInWindow = window->mapFrom(inner, QPoint(0, viewFoot)).y();
            to.setY(std::max(foot.home.y() + std::min(footInWindow - lowest, 0), 0));
        }
        foot.widget->setProperty(kFootHome, foot.home);
        foot.widget->setProperty(kFootPinned, to);
        if (to != foot.widget->pos()) {
            // Over the fields that scroll beneath it.
            foot.widget->setAutoFillBackground(true);
            foot.widget->raise();
            foot.widget->move(to);
        }
    }
}

namespace {

void Show(const QWidget& control, const QTabBar* tabs)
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
        // After a turn, what shows the user where they are, on both axes.
        std::vector<QRect> with;
        if (tabs && inner->isAncestorOf(tabs) && tabs->isVisibleTo(inner)) {
            with.push_back(ShownPart(*tabs).translated(tabs->mapTo(inner, QPoint(0, 0))));
        }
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
                // Its current row down, the whole of it across as ever.
                if (const QRect row = CurrentRow(*kept); tabs && !row.isEmpty()) {
                    with.push_back(
                        QRect(QPoint(r.left(), r.top() + row.top()), QPoint(r.right(), r.top() + row.bottom())));
                }
            }
        }
        // What stands at the view's foot over the control's columns takes its room there; a foot
        // that stays in its place is kept in sight down only: the view never slides sideways to it.
        std::vector<std::pair<QRect, int>> pinned;
        for (const Foot& foot : FeetIn(*inner)) {
            if (foot.widget == &control || foot.widget->isAncestorOf(&control)) {
                continue;
            }
            const QRect r(foot.widget->parentWidget()->mapTo(inner, foot.home), foot.widget->size());
            if (Pinned(foot, shown.height())) {
                pinned.emplace_back(r, foot.band);
            } else if (r.bottom() < part.top() || part.bottom() < r.top()) {
                down |= r;
            }
        }
        const auto bandOver = [&pinned](const QRect& r) {
            int band = 0;
            for (const auto& [foot, height] : pinned) {
                if (foot.left() <= r.right() && r.left() <= foot.right()) {
                    band = std::max(band, height);
                }
            }
            return band;
        };
        const int roomAcross = shown.width();
        const int roomDown = shown.height() - bandOver(part);
        // The control with what comes into sight with it, as far as a place shows them all.
        Places placesAcross = PlacesFor(part.left(), part.right() + 1, roomAcross);
        Places placesDown = PlacesFor(part.top(), part.bottom() + 1, roomDown);
        std::vector<Places> withAcross;
        std::vector<Places> withDown;
        for (const QRect& r : with) {
            withAcross.push_back(PlacesFor(r.left(), r.right() + 1, roomAcross));
            withDown.push_back(PlacesFor(r.top(), r.bottom() + 1, shown.height() - bandOver(r)));
        }
        Narrow(placesAcross, withAcross);
        Narrow(placesDown, withDown);
        area->horizontalScrollBar()->setValue(ScrolledTo(shown.left(), roomAcross, placesAcross.high,
                                                         placesAcross.low + roomAcross, across.left(),
                                                         across.left() + across.width()));
        area->verticalScrollBar()->setValue(ScrolledTo(
            shown.top(), roomDown, placesDown.high, placesDown.low + roomDown, down.top(), down.top() + down.height()));
        return;
    }
}

} // namespace

void ScrollToShow(const QWidget& control)
{
    Show(control, nullptr);
}

void ScrollToShowTurned(const QWidget& control, const QTabBar& tabs)
{
    Show(control, &tabs);
}

ScrollHeld::ScrollHeld(const QWidget& w)
{
    for (QWidget* up = w.parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up); area && !Holds(*area)) {
            area->setProperty(kHeld, true);
            areas_.emplace_back(area);
        }
    }
}

ScrollHeld::~ScrollHeld()
{
    for (const QPointer<QScrollArea>& area : areas_) {
        if (area) {
            area->setProperty(kHeld, QVariant());
        }
    }
}

bool ScrollHeld::Holds(const QScrollArea& area)
{
    return area.property(kHeld).toBool();
}

} // namespace platform
