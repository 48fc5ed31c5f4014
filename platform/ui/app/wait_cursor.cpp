/*
 * Qt stacks override cursors, so each object's push needs its own pop.
 */
#include "platform/ui/app/wait_cursor.h"

#include <QApplication>

namespace platform {

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace platform
