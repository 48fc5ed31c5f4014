#pragma once
// The scroll bars of a window of the programs' own (a view, a custom control, a dialog): one
// across the foot and one down the right side, outside the client area. The owner sets their
// range, page and position and decides itself where a scroll leads: each use of a bar is
// reported with its code and the position the toolkit proposes (where the user dragged the
// thumb for kThumbTrack), and the bar stays where it was until the owner moves it.
#include <QObject>
#include <QRect>
#include <functional>

#include "platform/ui/controls/notification.h"

class QScrollBar;
class QWidget;

namespace platform {

class WindowScrollBars : public QObject {
public:
    using Handler = std::function<void(Qt::Orientation orientation, ScrollCode code, int position)>;

    WindowScrollBars(QWidget* window, Handler handler);

    // A bar is made when it is first shown.
    void Show(Qt::Orientation orientation, bool show);
    bool IsShown(Qt::Orientation orientation) const;
    // Range `min` to `max` with a page of `page` units: the position goes from `min` to
    // max - page + 1 (to `max` without a page). Nothing without the bar.
    void SetRange(Qt::Orientation orientation, int min, int max, int page);
    void SetPosition(Qt::Orientation orientation, int position);
    // 0 without the bar.
    int Position(Qt::Orientation orientation) const;
    // Null until the bar is first shown.
    QScrollBar* Bar(Qt::Orientation orientation) const;

    // The window's rectangle less the shown bars, in the window's coordinates.
    QRect ClientRect() const;
    // Places the bars along the window's edges; the window calls it when it is resized.
    void Layout();

private:
    QScrollBar*& BarOf(Qt::Orientation orientation) { return orientation == Qt::Vertical ? vbar_ : hbar_; }
    QScrollBar* MakeBar(Qt::Orientation orientation);

    QWidget* window_;
    Handler handler_;
    QScrollBar* vbar_ = nullptr;
    QScrollBar* hbar_ = nullptr;
};

} // namespace platform
