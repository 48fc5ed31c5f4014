#include "platform/ui/app/frame_window.h"

#include <QHideEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include "platform/ui/app/application.h"

namespace platform {

FrameWindow::FrameWindow(QWidget* parent) : CommandWindow(parent), placement_(RoomOwner().Facts())
{
    // The window manager frames the window as it shows, or soon after.
    connect(&RoomOwner(), &WindowRoom::Changed, this, [this] {
        Place(FramePlacement::RoomChanged{Facts(), geometry()});
    });
}

FrameWindow::~FrameWindow() = default;

void FrameWindow::StyleTaken(const FrameStyle& style)
{
    placement_.SetSizable(style.sizable);
}

void FrameWindow::SizeClientTo(QSize client)
{
    Place(FramePlacement::ClientAsked{client, false, Facts()});
}

QSize FrameWindow::ClientRoom(QSize wanted)
{
    if (!centralWidget()) {
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const RoomFacts facts = Facts();
    return wanted.isValid() ? facts.ClientFor(wanted) : facts.Client();
}

void FrameWindow::Place(const FramePlacement::Event& event)
{
    std::optional<FramePlacement::Answer> answer = placement_.Feed(event);
    // A re-fit's layout is taken before the window is centred again at its size: two rounds.
    for (int round = 0; answer && round < 2; ++round) {
        if (answer->client) {
            LayOutClient(*answer->client);
        }
        if (answer->geometry) {
            setGeometry(*answer->geometry);
        }
        if (answer->maximise) {
            showMaximized();
        }
        answer = placement_.Feed(FramePlacement::Took{geometry()});
    }
    if (!placedTold_ && placement_.Placed()) {
        placedTold_ = true;
        emit Placed();
    }
}

void FrameWindow::SizeClientWithin(QSize client)
{
    ScrollClient(client);
    Place(FramePlacement::ClientAsked{client, true, Facts()});
}

void FrameWindow::CenterWindow()
{
    Place(FramePlacement::CentreAsked{geometry(), Facts()});
}

void FrameWindow::ShowMaximized()
{
    Place(FramePlacement::MaximiseAsked{Facts()});
}

void FrameWindow::showEvent(QShowEvent* event)
{
    CommandWindow::showEvent(event);
    if (event->spontaneous() || !isWindow()) {
        return;
    }
    Place(FramePlacement::Shown{geometry(), isMaximized()});
    if (shown_) {
        return;
    }
    shown_ = true;
    // The main window takes the keyboard as it shows, where no window manager gives it.
    if (App() && App()->MainWindow() == this) {
        activateWindow();
    }
}

void FrameWindow::hideEvent(QHideEvent* event)
{
    CommandWindow::hideEvent(event);
    if (!event->spontaneous() && isWindow()) {
        Place(FramePlacement::Hidden{});
    }
}

void FrameWindow::moveEvent(QMoveEvent* event)
{
    CommandWindow::moveEvent(event);
    // What the program does to the window it knows; the window system's moves come from it.
    if (event->spontaneous() && isWindow() && isVisible()) {
        Place(FramePlacement::Reported{geometry()});
    }
}

void FrameWindow::resizeEvent(QResizeEvent* event)
{
    CommandWindow::resizeEvent(event);
    if (event->spontaneous() && isWindow() && isVisible()) {
        Place(FramePlacement::Reported{geometry()});
    }
}

void FrameWindow::changeEvent(QEvent* event)
{
    CommandWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isWindow()) {
        Place(FramePlacement::StateChanged{isMaximized()});
    }
}

} // namespace platform
