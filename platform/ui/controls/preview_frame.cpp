#include "platform/ui/controls/preview_frame.h"

#include <QPainter>

#include "platform/ui/controls/whole_frame.h"

namespace platform {

PreviewFrame::PreviewFrame(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        parent->setMouseTracking(true);
    }
}

void PreviewFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    PaintFrameLook(painter, *this);
}

} // namespace platform
