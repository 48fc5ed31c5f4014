#include "platform/ui/services/screen_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

ScreenCentring::ScreenCentring(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

void ScreenCentring::WhenOwnerHidden(QWidget* window, QWidget* owner)
{
    if (!window || (owner && owner->window()->isVisible())) {
        return;
    }
    new ScreenCentring(window);
}

void ScreenCentring::Centre(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // A frame the window manager is still building round the window may be smaller than it.
    QRect frame = window->frameGeometry();
    if (!frame.contains(window->geometry())) {
        frame = window->geometry();
    }
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        if (window->isVisible()) {
            Centre(window);
        }
        break;
    case QEvent::Paint:
        // Placed: from now on the window is the user's to move.
        window->removeEventFilter(this);
        deleteLater();
        break;
    default: break;
    }
    return false;
}

} // namespace platform
