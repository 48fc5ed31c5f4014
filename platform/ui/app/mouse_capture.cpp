/*
 * Wraps Qt's mouse grab without state of its own; Set releases the present holder first, and with
 * null only releases.
 */
#include "platform/ui/app/mouse_capture.h"

#include <QWidget>

namespace platform {

void MouseCapture::Set(QWidget* widget)
{
    Release();
    if (widget) {
        widget->grabMouse();
    }
}

void MouseCapture::Release()
{
    if (QWidget* owner = QWidget::mouseGrabber()) {
        owner->releaseMouse();
    }
}

QWidget* MouseCapture::Owner()
{
    return QWidget::mouseGrabber();
}

} // namespace platform
