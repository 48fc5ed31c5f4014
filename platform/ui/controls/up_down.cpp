/*
 * Turns arrow clicks, a held mouse button and the buddy's Up and Down keys into single steps of a
 * bounded number. All three routes end in Step, which reads the current position through GetPos,
 * works out the target, asks the listener, and stores the result through SetPos. The held arrow is
 * shared state: the press sets it, the repeat timer steps by it, painting sinks that half, and the
 * release clears it.
 */
#include "platform/ui/controls/up_down.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;

// A decimal number with optional blanks around it and an optional sign; false for anything else.
bool ParseWhole(const QString& text, int* value)
{
    bool ok = false;
    int v = text.trimmed().toInt(&ok, 10);
    // On failure, including a number too large for an int, the caller's value is left untouched.
    if (ok) {
        *value = v;
    }
    return ok;
}

} // namespace

UpDown::UpDown(bool wrap, QWidget* parent) : QWidget(parent), wrap_(wrap)
{
    setFocusPolicy(Qt::NoFocus);
    repeat_.setInterval(kFirstRepeatMs);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // The first tick comes after 400 ms; from then on the arrow repeats every 60 ms.
        repeat_.setInterval(kRepeatMs);
        Step(held_);
    });
}

void UpDown::SetBuddy(QWidget* buddy)
{
    // The pointer turns null by itself when the buddy is destroyed, so only a living one has its
    // filter removed.
    if (buddy_) {
        buddy_->removeEventFilter(this);
    }
    buddy_ = buddy;
    if (buddy_) {
        buddy_->installEventFilter(this);
    }
}

void UpDown::SetRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
    // The bounds may come in either order, but std::clamp needs the smaller one first.
    pos_ = std::clamp(pos_, std::min(lower_, upper_), std::max(lower_, upper_));
}

void UpDown::SetPos(int pos)
{
    pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
    if (buddy_) {
        SetControlText(buddy_, QString::number(pos_));
    }
}

int UpDown::GetPos() const
{
    int v = 0;
    if (buddy_ && ParseWhole(ControlText(buddy_), &v) && v >= std::min(lower_, upper_) &&
        v <= std::max(lower_, upper_)) {
        return v;
    }
    return pos_;
}

void UpDown::Step(int direction)
{
    if (!isEnabled() || direction == 0) {
        return;
    }
    int lo = std::min(lower_, upper_);
    int hi = std::max(lower_, upper_);
    // With a range of 100 to 0, direction +1 gives -1, so 50 becomes 49.
    int delta = (upper_ >= lower_) == (direction > 0) ? 1 : -1;
    int pos = GetPos();
    int target = pos + delta;
    if (target > hi) {
        target = wrap_ ? lo : hi;
    } else if (target < lo) {
        target = wrap_ ? hi : lo;
    }
    // Stopped at an end, or in a range of one value, nothing is sent.
    if (target == pos) {
        return;
    }
    NotifyEvent asking;
    asking.code = Notification::kDeltaPos;
    asking.position = pos;
    // The delta covers a wrap too: from 100 round to 0 it is -100.
    asking.delta = target - pos;
    SendNotification(this, asking);
    if (asking.refuse) {
        return;
    }
    SetPos(target);
    NotifyEvent moved;
    moved.code = Notification::kScroll;
    moved.position = pos_;
    SendNotification(this, moved);
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int half = height() / 2;
    QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        if ((i == 0 && held_ > 0) || (i == 1 && held_ < 0)) {
            button.state |= QStyle::State_Sunken;
        } else {
            button.state |= QStyle::State_Raised;
        }
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &painter,
                               this);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    held_ = event->position().y() < height() / 2.0 ? 1 : -1;
    update();
    Step(held_);
    // Earlier repeats leave the interval at 60 ms, so each press restores the longer first wait.
    repeat_.setInterval(kFirstRepeatMs);
    repeat_.start();
}

void UpDown::mouseReleaseEvent(QMouseEvent*)
{
    repeat_.stop();
    held_ = 0;
    update();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Consuming the key keeps the buddy from acting on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
