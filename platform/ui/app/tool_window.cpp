#include "platform/ui/app/tool_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace platform {

namespace {

// How long after showing an activation that the window system gave anyway is taken back.
constexpr int kActivationGraceMs = 250;

} // namespace

ToolWindow::ToolWindow(QWidget* owner) : FrameWindow(owner)
{
    setWindowFlags(Qt::Tool);
}

void ToolWindow::PreCreateWindow(FrameStyle& style)
{
    style.minimizeBox = false;
    style.maximizeBox = false;
    style.addToTitle = false;
}

void ToolWindow::SetClient(QWidget* client)
{
    setCentralWidget(client);
}

void ToolWindow::SetClientSizeLimits(QSize minimum, QSize maximum)
{
    if (QWidget* client = centralWidget()) {
        client->setMinimumSize(minimum);
        client->setMaximumSize(maximum);
    }
}

void ToolWindow::ShowNoActivate(QWidget* keepActive)
{
    QWidget* previous = keepActive ? keepActive->window() : QApplication::activeWindow();
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (previous && previous != this) {
        keepActive_ = previous;
        QTimer::singleShot(kActivationGraceMs, this, [this] { keepActive_.clear(); });
    }
    show();
}

void ToolWindow::changeEvent(QEvent* event)
{
    // Not every window system honours showing without activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && keepActive_) {
        QWidget* previous = keepActive_;
        keepActive_.clear();
        previous->activateWindow();
    }
    FrameWindow::changeEvent(event);
}

void ToolWindow::SetWindowRect(const QRect& rect)
{
    if (!isVisible()) {
        pendingRect_ = rect;
    }
    QSize frame = frameGeometry().size() - size();
    move(rect.topLeft());
    resize(rect.size() - frame);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    FrameWindow::showEvent(event);
    if (pendingRect_) {
        QRect rect = *pendingRect_;
        pendingRect_.reset();
        SetWindowRect(rect);
    }
}

void ToolWindow::OnClose()
{
    hide();
}

void ToolWindow::moveEvent(QMoveEvent* event)
{
    FrameWindow::moveEvent(event);
    if (rectListener_) {
        rectListener_(WindowRect());
    }
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    FrameWindow::resizeEvent(event);
    if (rectListener_) {
        rectListener_(WindowRect());
    }
}

} // namespace platform
