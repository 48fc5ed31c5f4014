#include "platform/ui/dialogs/dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_fit.h"
#include "platform/ui/dialogs/room_source.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/window_scroll_bars.h"

namespace platform {

namespace {

// The buttons that answer a dialog, as the templates number them: OK (1) to Help (9).
constexpr int kFirstAnswerId = 1;
constexpr int kLastAnswerId = 9;

bool IsAnswerButton(const QWidget* w)
{
    const int id = ControlIdOf(w);
    return qobject_cast<const QPushButton*>(w) && id >= kFirstAnswerId && id <= kLastAnswerId;
}

} // namespace

// What the window shows where it scrolls: the controls at their template places, the dialog's
// own drawing and the mouse over them.
class DialogWindow::ScrolledBody : public QWidget {
public:
    ScrolledBody(DialogWindow* window) : QWidget(window), window_(window) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        window_->Draw(painter);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The dialog hears the mouse in its window's coordinates, as where nothing scrolls.
        window_->MouseAt(mapTo(window_, event->position().toPoint()));
        QWidget::mouseMoveEvent(event);
    }

private:
    DialogWindow* window_;
};

DialogWindow::DialogWindow(Dialog* dialog, QWidget* parent, Kind kind)
    : QDialog(parent, kind == Kind::kChild ? Qt::Widget : Qt::Dialog)
    , dialog_(dialog)
    , kind_(kind)
    , scrollBars_(new WindowScrollBars(this, [this](Qt::Orientation orientation, ScrollCode code, int position) {
        if (dialog_) {
            dialog_->OnScroll(orientation, code, position);
        }
    }))
{
    // QDialog makes itself a window unless told again.
    if (kind == Kind::kChild) {
        setWindowFlags(Qt::Widget);
    }
    setMouseTracking(true);
    setSizeGripEnabled(false);
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::reject()
{
    if (IsChild()) {
        return;
    }
    if (dialog_) {
        dialog_->OnCancel();
    } else {
        QDialog::reject();
    }
}

QWidget* DialogWindow::Body() const
{
    return body_ ? static_cast<QWidget*>(body_) : const_cast<DialogWindow*>(this);
}

void DialogWindow::setVisible(bool visible)
{
    if (visible && !fitted_ && !IsChild()) {
        fitted_ = true;
        FitRoom();
    }
    QDialog::setVisible(visible);
}

void DialogWindow::FitRoom()
{
    const QRect area = RoomSource::AreaFor(this);
    if (area.isEmpty()) {
        return;
    }
    if (minimumSize() != maximumSize()) {
        // The user sizes it: within the room, from a size the room holds.
        setMinimumSize(minimumSize().boundedTo(area.size()));
        resize(size().boundedTo(area.size()));
        return;
    }
    if (width() <= area.width() && height() <= area.height()) {
        return;
    }
    std::vector<QPushButton*> answers;
    std::vector<QWidget*> shown;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsAnswerButton(w)) {
            answers.push_back(static_cast<QPushButton*>(w));
        } else if (w != scrollBars_->Bar(Qt::Horizontal) && w != scrollBars_->Bar(Qt::Vertical)) {
            shown.push_back(w);
        }
    }
    // The answers in reading order.
    std::stable_sort(answers.begin(), answers.end(), [](const QPushButton* a, const QPushButton* b) {
        return a->y() + a->height() <= b->y() || (a->y() < b->y() + b->height() && a->x() < b->x());
    });
    QPointer<QWidget> focus = FocusAsOpened(*this);
    const QSize whole = size();
    body_ = new ScrolledBody(this);
    body_->resize(whole);
    for (QWidget* w : shown) {
        const bool hidden = w->isHidden();
        w->setParent(body_);
        w->setHidden(hidden);
    }
    // The answers leave the body: it ends under its own controls.
    CloseUpToFoot(*body_);
    const int strip = answers.empty() ? 0 : ButtonRowHeight(*this, answers);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    NarrowInto(*body_, area.width() - (body_->height() + strip > area.height() ? extent : 0));
    const QSize client = ScrolledClientSize(body_->size(), strip, area.size(), extent);
    // Centred where it was placed (over its owner, as its template asks), now at its new size.
    QRect placed(QPoint(0, 0), client);
    placed.moveCenter(geometry().center());
    setFixedSize(client);
    if (testAttribute(Qt::WA_Moved)) {
        setGeometry(placed);
    }
    ScrollInside(*this, *body_, QRect(0, 0, client.width(), client.height() - strip));
    PlaceButtonRow(*this, answers);
    GiveFocusBack(focus);
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!IsChild()) {
        // Centred over its owner or on the screen, as it was placed: moved into the room as far as it must.
        MoveIntoRoom(*this);
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (dialog_ && dialog_->OnKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    // A child window leaves Enter and Escape to the window it sits in.
    if (IsChild()) {
        QWidget::keyPressEvent(event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::mouseMoveEvent(QMouseEvent* event)
{
    MouseAt(event->position().toPoint());
    QDialog::mouseMoveEvent(event);
}

void DialogWindow::MouseAt(QPoint point)
{
    if (dialog_) {
        dialog_->OnMouseMove(point);
    }
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!body_) {
        QPainter painter(this);
        Draw(painter);
    }
}

void DialogWindow::Draw(QPainter& painter)
{
    if (dialog_) {
        dialog_->OnPaint(painter);
    }
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    scrollBars_->Layout();
    if (dialog_) {
        dialog_->OnSize(scrollBars_->ClientRect());
    }
}

bool DialogWindow::event(QEvent* event)
{
    // Sent to the top-level window and passed down to its visible children.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) && dialog_) {
        dialog_->OnActivate(event->type() == QEvent::WindowActivate ? 1 : 0);
    }
    return QDialog::event(event);
}

} // namespace platform
