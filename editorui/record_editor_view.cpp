#include "editorui/record_editor_view.h"

#include <QEvent>
#include <QScrollArea>

namespace editorui {

namespace {

// The scroll area the view is the scrolled widget of; null where it is not one.
QScrollArea* AreaOf(const QWidget& view)
{
    QWidget* viewport = view.parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == &view ? area : nullptr;
}

} // namespace

RecordEditorView::RecordEditorView(QWidget* parent) : View(parent)
{
}

int RecordEditorView::ViewportWidth() const
{
    const QScrollArea* area = AreaOf(*this);
    return area ? area->viewport()->width() : width();
}

bool RecordEditorView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Put into a scroll area (the frame does so where the screen may be too small for it).
        if (viewport_) {
            viewport_->removeEventFilter(this);
        }
        viewport_ = parentWidget();
        if (viewport_) {
            viewport_->installEventFilter(this);
        }
        ViewportWidthSoon();
        break;
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::Show: ViewportWidthSoon(); break;
    default: break;
    }
    return View::event(event);
}

bool RecordEditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport_ && event->type() == QEvent::Resize) {
        ViewportWidthSoon();
    }
    return View::eventFilter(watched, event);
}

void RecordEditorView::ViewportWidthSoon()
{
    if (told_) {
        return;
    }
    told_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            told_ = false;
            // Not before the window shows: until then the view has the size it was made at.
            if (isVisible()) {
                OnViewportWidth(ViewportWidth());
            }
        },
        Qt::QueuedConnection);
}

} // namespace editorui
