/*
 * Fits dialog windows and their pages into the room a screen leaves: it sizes and moves windows,
 * puts a body into a scroll area, closes gaps, narrows trees and lines up a row of buttons. Gaps
 * and margins are dialog units turned into pixels by the font of the window or page at hand. The
 * functions work on widget geometry as it stands, so controls must be placed before they are
 * called. The one mark left behind is a property on a page that has been closed up.
 */
#include "platform/ui/dialogs/dialog_fit.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVariant>
#include <algorithm>

#include "platform/ui/controls/tree_control.h"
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

// Marks a page CloseUpToFoot has already shortened.
constexpr const char* kClosedUp = "platform.closedUp";

} // namespace

// The strip stays outside the scrolled part. With a body of 400x900, a strip of 40, a room of
// 600x700 and a bar 16 wide down the side, the view is 600x660, the body shows at 416x660 and the
// answer is 416x700.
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
    // Height alone decides: a client low enough goes to FitIntoRoom as it is, a taller one is
    // first given a scrolled size.
    if (client.height() <= room.height()) {
        return FitIntoRoom(client, room);
    }
    // As wide as before, or as the scroll bar down it comes to need takes.
    const QSize fitted = ScrolledClientSize(body, strip, room.size(), scrollExtent);
    return FitIntoRoom(QRect(client.topLeft(), QSize(std::max(client.width(), fitted.width()), fitted.height())), room);
}

// Takes only the corner of the fitted rectangle; the window keeps its size.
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
    // The focus chain is a ring, so the walk ends on coming back to the window. isHidden is asked
    // instead of isVisible because children of a window not shown yet are not visible, though
    // nothing has hidden them.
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
    // Sets the focus at once, then queues the scrolling for a later turn of the event loop. With
    // `focus` as the context object, the queued call is dropped if the widget is destroyed first.
    focus->setFocus(Qt::TabFocusReason);
    // The window's activation gives the focus for a reason the scroll area leaves alone.
    QMetaObject::invokeMethod(
        focus,
        [focus] {
            // The focus may have moved on before the queued call runs; the view then stays where
            // it is.
            if (focus->window()->focusWidget() == focus) {
                ScrollToShow(*focus);
            }
        },
        Qt::QueuedConnection);
}

// setWidget makes `body` a child of the area, which owns it from then on.
QScrollArea* ScrollInside(QWidget& window, QWidget& body, const QRect& view)
{
    auto* area = new FocusScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    // The controls inside are the Tab stops, not the area round them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setGeometry(view);
    // Within one window the controls keep their places in the Tab order as they move.
    area->setWidget(&body);
    // Beneath its siblings, so that it does not cover them; the show is needed when the window is
    // already visible.
    area->lower();
    area->show();
    return area;
}

// Lifts the foot controls towards the rest and cuts the page below them. On a page 300 high, with
// content ending at 150, a foot from 260 to 280, a gap of 6 and a margin of 11, the lift is 104,
// the foot ends at 176 and the page becomes 187 high. A second call changes nothing and answers
// the present height.
int CloseUpToFoot(QWidget& page)
{
    if (page.property(kClosedUp).toBool()) {
        return page.height();
    }
    page.setProperty(kClosedUp, true);
    const DialogUnits du = DialogUnits::FromFont(page.font());
    const auto children = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int footTop = page.height();
    for (const QWidget* w : children) {
        if (KeptAtFoot(*w) && !w->isHidden()) {
            footTop = std::min(footTop, w->y());
        }
    }
    // A control hidden now may be shown later: it keeps its room too.
    int above = 0;
    for (const QWidget* w : children) {
        if (!KeptAtFoot(*w) && w->y() < footTop) {
            above = std::max(above, w->geometry().bottom() + 1);
        }
    }
    // Without a visible foot control footTop is still the page's height and nothing is lifted,
    // though the page may still be cut.
    const int lift = footTop < page.height() ? std::max(footTop - above - du.ToPixelsY(kGap), 0) : 0;
    int lowest = 0;
    for (QWidget* w : children) {
        if (w->y() >= footTop) {
            w->move(w->x(), w->y() - lift);
        }
        lowest = std::max(lowest, w->geometry().bottom() + 1);
    }
    const QSize size(page.width(), std::min(lowest + du.ToPixelsY(kMargin), page.height()));
    // A fixed page would hold a plain resize to its old size, so it is fixed anew.
    if (page.minimumSize() == page.maximumSize()) {
        page.setFixedSize(size);
    } else {
        page.resize(size);
    }
    return size.height();
}

// Takes width from the trees directly in `body`, each giving no more than its names can spare.
// From 500 to 420, a tree 200 wide that needs 150 gives 50, and the next is asked for the
// remaining 30. The answer may stay above `width`.
int NarrowInto(QWidget& body, int width)
{
    for (TreeControl* tree : body.findChildren<TreeControl*>(Qt::FindDirectChildrenOnly)) {
        const int give = std::min(body.width() - width, tree->width() - tree->WidthAtNames());
        if (give <= 0) {
            continue;
        }
        const int cut = tree->geometry().right() + 1;
        for (QWidget* w : body.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->x() >= cut) {
                w->move(w->x() - give, w->y());
            } else if (w->geometry().right() + 1 >= cut) {
                // The tree, and what spans its side (a help line under it).
                w->resize(std::max(w->width() - give, 1), w->height());
            }
        }
        body.resize(body.width() - give, body.height());
    }
    return body.width();
}

// Hidden buttons count too, so the row keeps its height when one is shown.
int ButtonRowHeight(const QWidget& window, const std::vector<QPushButton*>& buttons)
{
    const DialogUnits du = DialogUnits::FromFont(window.font());
    int height = 0;
    for (const QPushButton* b : buttons) {
        height = std::max(height, b->height());
    }
    return height + 2 * du.ToPixelsY(kMargin);
}

// Works from the last button, at the right edge, to the first. In a window 400 wide with a margin
// of 10, a gap of 6 and buttons of 80, the last stands at 310 and the one before at 224. A hidden
// button is placed but takes no room, so the next lands on the same spot and the row must be
// placed again once it is shown.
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
