/*
 * Passes the mouse through itself and has its parent track moves with no button held.
 */
#include "platform/ui/controls/preview_frame.h"

namespace platform {

PreviewFrame::PreviewFrame(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        parent->setMouseTracking(true);
    }
}

} // namespace platform
