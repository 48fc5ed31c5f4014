/*
 * True for Page Up or Page Down with Ctrl held, other modifiers allowed too.
 */
#include "platform/ui/controls/page_keys.h"

#include <QKeyEvent>

namespace platform {

bool IsPageTurnKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_PageDown || event.key() == Qt::Key_PageUp) &&
        (event.modifiers() & Qt::ControlModifier);
}

} // namespace platform
