/*
 * Leaves the minimise button out of the window's flags and maximises the window again whenever it
 * is activated.
 */
#include "editor/child_frame.h"

namespace editor {

void CChildFrame::PreCreateWindow(Qt::WindowFlags& flags)
{
    flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
        Qt::WindowCloseButtonHint;
}

void CChildFrame::ActivateFrame()
{
    MdiChildFrame::ActivateFrame();
    showMaximized();
}

} // namespace editor
