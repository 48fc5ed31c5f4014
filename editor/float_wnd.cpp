/*
 * Starts as a hidden 10 by 10 widget and keeps its display in step by calling SyncWindow whenever
 * the client is resized.
 */
#include "editor/float_wnd.h"

#include "library/window_display.h"

using namespace library;

namespace editor {

FloatWnd::FloatWnd(QWidget* viewClient) : DisplayWidget(viewClient), presenter_(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 10, 10);
    hide();
    display_ = std::make_unique<WindowDisplay>(&presenter_, false, true, false, false, nullptr);
    connect(this, &DisplayWidget::ClientResized, this, [this] { display_->SyncWindow(); });
}

// Defaulted here, where WindowDisplay is complete, as unique_ptr needs to delete it.
FloatWnd::~FloatWnd() = default;

} // namespace editor
