/*
 * Makes a window's scroll bars on demand and turns the user's slider actions into calls of the
 * owner's handler. MakeBar wires each bar so that the handler receives a proposal while the bar
 * keeps its old value; the owner answers through SetPosition. Range, page and position are kept in
 * the QScrollBar itself, so Show has to come before SetRange and SetPosition. ClientRect subtracts
 * the shown bars from the window, and Layout puts the bars into the strips that leaves.
 */
#include "platform/ui/controls/window_scroll_bars.h"

#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// What the toolkit's slider actions are in the programs' terms; nothing for the others.
bool CodeOf(int action, ScrollCode* code)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: *code = ScrollCode::kLineUp; return true;
    case QAbstractSlider::SliderSingleStepAdd: *code = ScrollCode::kLineDown; return true;
    case QAbstractSlider::SliderPageStepSub: *code = ScrollCode::kPageUp; return true;
    case QAbstractSlider::SliderPageStepAdd: *code = ScrollCode::kPageDown; return true;
    case QAbstractSlider::SliderMove: *code = ScrollCode::kThumbTrack; return true;
    case QAbstractSlider::SliderToMinimum: *code = ScrollCode::kTop; return true;
    case QAbstractSlider::SliderToMaximum: *code = ScrollCode::kBottom; return true;
    default: return false;
    }
}

} // namespace

WindowScrollBars::WindowScrollBars(QWidget* window, Handler handler)
    : QObject(window)
    , window_(window)
    , handler_(std::move(handler))
{
}

QScrollBar* WindowScrollBars::MakeBar(Qt::Orientation orientation)
{
    auto* bar = new QScrollBar(orientation, window_);
    bar->setRange(0, 0);
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, orientation](int action) {
        ScrollCode code;
        if (!CodeOf(action, &code)) {
            return;
        }
        // Qt emits actionTriggered with the slider position already moved but the value still old,
        // so the proposal must be read before the reset. At value 10, a line down reads 11 here
        // and the slider then goes back to 10.
        int proposed = bar->sliderPosition();
        // The bar moves only where the owner puts it.
        bar->setSliderPosition(bar->value());
        if (handler_) {
            handler_(orientation, code, proposed);
        }
    });
    return bar;
}

void WindowScrollBars::Show(Qt::Orientation orientation, bool show)
{
    // A reference to the member pointer, so the assignment below stores the new bar for later
    // calls.
    QScrollBar*& bar = BarOf(orientation);
    if (show && !bar) {
        bar = MakeBar(orientation);
    }
    if (bar) {
        bar->setVisible(show);
    }
    // Also needed after hiding: the other bar then takes over the freed corner.
    Layout();
}

bool WindowScrollBars::IsShown(Qt::Orientation orientation) const
{
    QScrollBar* bar = Bar(orientation);
    // Tests the bar's own hidden flag, not isVisible, so a bar counts as shown even while its
    // window is not yet on screen.
    return bar && !bar->isHidden();
}

void WindowScrollBars::SetRange(Qt::Orientation orientation, int min, int max, int page)
{
    QScrollBar* bar = Bar(orientation);
    if (!bar) {
        return;
    }
    // For 0 to 99 with a page of 10 the last position is 90; a page of 200 would give -100 and is
    // held at min.
    int last = page > 0 ? std::max(min, max - page + 1) : std::max(min, max);
    bar->setRange(min, last);
    bar->setPageStep(std::max(page, 1));
    bar->setSingleStep(1);
}

void WindowScrollBars::SetPosition(Qt::Orientation orientation, int position)
{
    if (QScrollBar* bar = Bar(orientation)) {
        // QScrollBar clamps the value to its range, so the range goes first. setValue triggers no
        // slider action, so the handler is not called back.
        bar->setValue(position);
    }
}

int WindowScrollBars::Position(Qt::Orientation orientation) const
{
    QScrollBar* bar = Bar(orientation);
    return bar ? bar->value() : 0;
}

QScrollBar* WindowScrollBars::Bar(Qt::Orientation orientation) const
{
    return orientation == Qt::Vertical ? vbar_ : hbar_;
}

QRect WindowScrollBars::ClientRect() const
{
    QRect r = window_->rect();
    if (IsShown(Qt::Vertical)) {
        r.setRight(r.right() - vbar_->sizeHint().width());
    }
    if (IsShown(Qt::Horizontal)) {
        r.setBottom(r.bottom() - hbar_->sizeHint().height());
    }
    return r;
}

void WindowScrollBars::Layout()
{
    QRect client = ClientRect();
    if (IsShown(Qt::Vertical)) {
        // QRect::right() is the last column inside, hence the + 1. In a 200 by 100 window with two
        // bars 16 thick, the client is 184 by 84, this bar starts at x = 184, and the 16 by 16
        // corner stays free.
        vbar_->setGeometry(client.right() + 1, 0, window_->width() - client.width(), client.height());
    }
    if (IsShown(Qt::Horizontal)) {
        hbar_->setGeometry(0, client.bottom() + 1, client.width(), window_->height() - client.height());
    }
}

} // namespace platform
