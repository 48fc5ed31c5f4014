/*
 * A widget that shows a document, takes part in command routing and has its own scroll bars.
 * Scrolling is handed to a WindowScrollBars object, which reports the user's scrolling back
 * through OnVScroll and OnHScroll; these do nothing here. Mouse moves pass through event, which
 * settles the cursor before the usual handling, unless the view holds the mouse.
 */
#include "platform/ui/app/view.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/app/document.h"
#include "platform/ui/app/frame.h"
#include "platform/ui/app/mouse_capture.h"

namespace platform {

View::View(QWidget* parent)
    : QWidget(parent)
    , scrollBars_(new WindowScrollBars(this, [this](Qt::Orientation orientation, ScrollCode code, int position) {
        if (orientation == Qt::Vertical) {
            OnVScroll(code, position);
        } else {
            OnHScroll(code, position);
        }
    }))
{
    // Mouse moves arrive with no button held too, as the cursor and status texts need.
    setMouseTracking(true);
}

View::~View()
{
    // The pointer must be null or lead to a live document by now: AttachDocument only stores it,
    // and the call goes through it.
    if (document_) {
        document_->RemoveView(this);
    }
}

Document* View::GetDocument() const
{
    return document_;
}

void View::AttachDocument(Document* document)
{
    document_ = document;
}

Frame* View::GetParentFrame() const
{
    // The search starts at the parent and takes the nearest frame; a view outside any frame gets
    // null.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (Frame* frame = dynamic_cast<Frame*>(w)) {
            return frame;
        }
    }
    return nullptr;
}

void View::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void View::OnUpdate(View*, long)
{
    update();
}

void View::OnActivateView(bool, View*, View*)
{
}

void View::AppendRoute(std::vector<CommandTarget*>& route)
{
    // The view goes in ahead of its document, so a walk from the front meets the view first.
    route.push_back(this);
    if (document_) {
        document_->AppendRoute(route);
    }
}

void View::ShowScrollBar(Qt::Orientation orientation, bool show)
{
    scrollBars_->Show(orientation, show);
}

QScrollBar* View::ScrollBar(Qt::Orientation orientation) const
{
    return scrollBars_->Bar(orientation);
}

void View::SetScrollInfo(Qt::Orientation orientation, int min, int max, int page)
{
    scrollBars_->SetRange(orientation, min, max, page);
}

void View::SetScrollPos(Qt::Orientation orientation, int position)
{
    scrollBars_->SetPosition(orientation, position);
}

int View::GetScrollPos(Qt::Orientation orientation) const
{
    return scrollBars_->Position(orientation);
}

QRect View::ClientRect() const
{
    return scrollBars_->ClientRect();
}

void View::resizeEvent(QResizeEvent* event)
{
    scrollBars_->Layout();
    QWidget::resizeEvent(event);
}

void View::OnVScroll(ScrollCode, int)
{
}

void View::OnHScroll(ScrollCode, int)
{
}

bool View::OnSetCursor(const QPoint&)
{
    return false;
}

void View::SetViewCursor(const QCursor& cursor)
{
    setCursor(cursor);
}

void View::UpdateCursor(const QPoint& position)
{
    // While the view holds the mouse, the cursor stays as the drag set it.
    if (HasCapture()) {
        return;
    }
    // An OnSetCursor that sets a cursor must return true, or it is unset at once and the parent's
    // cursor shows.
    if (!OnSetCursor(position)) {
        unsetCursor();
    }
}

bool View::event(QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        UpdateCursor(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::Enter) {
        // The pointer can enter without a move following, so its position is asked for here.
        UpdateCursor(mapFromGlobal(QCursor::pos()));
    }
    return QWidget::event(event);
}

void View::SetCapture()
{
    MouseCapture::Set(this);
}

void View::ReleaseCapture()
{
    // Releasing without holding the mouse does nothing, so another holder keeps it.
    if (HasCapture()) {
        MouseCapture::Release();
    }
}

bool View::HasCapture() const
{
    return MouseCapture::Owner() == this;
}

} // namespace platform
