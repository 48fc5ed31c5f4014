#include "platform/ui/dialogs/dialog_fit.h"

#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "platform/ui/dialogs/room_source.h"
#include "platform/ui/layout/dialog_units.h"
#include "platform/ui/layout/focus_scroll_area.h"
#include "platform/ui/layout/room_fit.h"
#include "platform/ui/layout/scroll_to_show.h"

namespace platform {

namespace {

// In dialog units, as the templates space their buttons.
constexpr int kMargin = 7;
constexpr int kGap = 4;

} // namespace

QSize ScrolledClientSize(QSize body, int strip, QSize room, int scrollExtent)
{
    const QSize view(room.width(), room.height() - strip);
    const QSize shown = (body + ScrollBarsFor(body, view, scrollExtent).Taken(scrollExtent)).boundedTo(view);
    return QSize(std::max(shown.width(), 1), std::max(shown.height(), 1) + strip);
}

QRect FramedClient(const QRect& client, QSize body, int strip, const QMargins& frame, const QRect& screen,
                   int scrollExtent)
{
    const QRect room = screen.marginsRemoved(frame);
    if (client.height() <= room.height()) {
        return FitIntoRoom(client, room);
    }
    // As wide as before, or as the scroll bar down it comes to need takes.
    const QSize fitted = ScrolledClientSize(body, strip, room.size(), scrollExtent);
    return FitIntoRoom(QRect(client.topLeft(), QSize(std::max(client.width(), fitted.width()), fitted.height())), room);
}

void MoveIntoRoom(QWidget& window)
{
    const QPoint placed = FitIntoRoom(window.geometry(), RoomSource::AreaFor(&window)).topLeft();
    if (placed != window.geometry().topLeft()) {
        // The client's place: the frame, not known yet, goes round it.
        window.setGeometry(QRect(placed, window.size()));
    }
}

QWidget* FocusAsOpened(QWidget& window)
{
    if (QWidget* given = window.focusWidget()) {
        return given;
    }
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (window.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
            return w;
        }
    }
    return nullptr;
}

void GiveFocusBack(QWidget* focus)
{
    if (!focus) {
        return;
    }
    focus->setFocus(Qt::TabFocusReason);
    // The window's activation gives the focus for a reason the scroll area leaves alone.
    QMetaObject::invokeMethod(
        focus,
        [focus] {
            if (focus->window()->focusWidget() == focus) {
                ScrollToShow(*focus);
            }
        },
        Qt::QueuedConnection);
}

QScrollArea* ScrollInside(QWidget& window, QWidget& body, const QRect& view)
{
    auto* area = new FocusScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    // The controls inside are the Tab stops, not the area round them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setGeometry(view);
    // Within one window the controls keep their places in the Tab order as they move.
    area->setWidget(&body);
    area->lower();
    area->show();
    return area;
}

int ButtonRowHeight(const QWidget& window, const std::vector<QPushButton*>& buttons)
{
    const DialogUnits du = DialogUnits::FromFont(window.font());
    int height = 0;
    for (const QPushButton* b : buttons) {
        height = std::max(height, b->height());
    }
    return height + 2 * du.ToPixelsY(kMargin);
}

void PlaceButtonRow(QWidget& window, const std::vector<QPushButton*>& buttons)
{
    const DialogUnits du = DialogUnits::FromFont(window.font());
    const int foot = window.height() - du.ToPixelsY(kMargin);
    int right = window.width() - du.ToPixelsX(kMargin);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        QPushButton* b = *it;
        b->move(right - b->width(), foot - b->height());
        b->raise();
        if (!b->isHidden()) {
            right -= b->width() + du.ToPixelsX(kGap);
        }
    }
}

} // namespace platform
