/*
 * Provides a button whose look is painted by its dialog and whose group is walked with the arrow
 * keys. Each repaint sends kDrawItem, and a click by mouse or key sends kClicked. An arrow key
 * asks Neighbour for the closest button in that direction and moves the focus there; focusInEvent
 * then makes that button the group's single Tab stop.
 */
#include "platform/ui/controls/owner_draw_button.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>
#include <tuple>

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/reached_by_keys.h"

namespace platform {

OwnerDrawButton::OwnerDrawButton(QWidget* parent) : QAbstractButton(parent)
{
    FocusTracker::Ensure();
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(this, Notification::kClicked); });
}

void OwnerDrawButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    NotifyEvent event;
    event.code = Notification::kDrawItem;
    // The painter lives only for this call, so a handler must not keep the pointer.
    event.painter = &painter;
    event.rect = rect();
    SendNotification(this, event);
    if (!hasFocus()) {
        return;
    }
    // Drawn after the handler so the frame lies on top. In a 40 by 20 button it spans 2 to 36
    // across and 2 to 16 down.
    DrawFocusFrame(painter, rect().adjusted(2, 2, -3, -3));
}

void OwnerDrawButton::keyPressEvent(QKeyEvent* event)
{
    // Enter on the keypad carries the keypad modifier, which must not count as a modifier here.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        click();
        return;
    }
    const int key = event->key();
    if (group() && mods == Qt::NoModifier &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        // The other buttons of the group are no Tab stops, which the toolkit's own arrows ask for.
        if (QAbstractButton* next = Neighbour(key)) {
            next->setFocus(key == Qt::Key_Left || key == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        // The key is used up even with no neighbour, so the focus stays put at the edge of the
        // group.
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void OwnerDrawButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // Whatever brought the focus, this button is now the group's Tab stop.
    if (QButtonGroup* buttons = group(); buttons && !(focusPolicy() & Qt::TabFocus)) {
        for (QAbstractButton* b : buttons->buttons()) {
            b->setFocusPolicy(b == this ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

QAbstractButton* OwnerDrawButton::Neighbour(int key) const
{
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const QRect from = geometry();
    QAbstractButton* best = nullptr;
    std::tuple<bool, long long, int> bestScore{};
    for (QAbstractButton* b : group()->buttons()) {
        // Geometry is relative to the parent, so only buttons with the same parent can be
        // compared.
        if (b == this || !b->isEnabled() || b->isHidden() || b->parentWidget() != parentWidget()) {
            continue;
        }
        const QRect r = b->geometry();
        const QPoint d = r.center() - from.center();
        // Positive when the button lies in the key's direction, whichever way that is.
        const int ahead = (across ? d.x() : d.y()) * (back ? -1 : 1);
        const int aside = std::abs(across ? d.y() : d.x());
        if (ahead <= 0) {
            continue;
        }
        // A button in line with this one comes before any other; then the nearest.
        const bool inLine = across ? r.top() <= from.bottom() && from.top() <= r.bottom()
                                   : r.left() <= from.right() && from.left() <= r.right();
        const auto score = inLine
            ? std::tuple<bool, long long, int>{false, ahead, aside}
            : std::tuple<bool, long long, int>{true, 1LL * ahead * ahead + 1LL * aside * aside, 0};
        // The first candidate needs the test on best, since the initial score is lower than any
        // real one. On a tie the earlier button stays.
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

} // namespace platform
