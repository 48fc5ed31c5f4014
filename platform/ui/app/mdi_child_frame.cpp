/*
 * Runs the life of one child window, from creation inside the area to deferred deletion. LoadFrame
 * fixes the window flags, builds the view through OnCreate and only then joins the area. A close
 * request passes through closeEvent to OnClose, which ends either the document or just this
 * window. DestroyWindow sets destroyed_ before it detaches anything, and the parent frame skips
 * children with that flag.
 */
#include "platform/ui/app/mdi_child_frame.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "platform/ui/app/document.h"
#include "platform/ui/app/mdi_frame.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/view.h"

namespace platform {

MdiChildFrame::MdiChildFrame()
{
    // Closing must not delete the object: DestroyWindow frees it with deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

MdiChildFrame::~MdiChildFrame() = default;

bool MdiChildFrame::LoadFrame(int resourceId, MdiFrame* parent, const CreateContext* context)
{
    resourceId_ = resourceId;
    accelId_ = Resources::Accelerators(resourceId).empty() ? 0 : resourceId;
    mdiFrame_ = parent;
    template_ = context ? context->docTemplate : nullptr;
    Qt::WindowFlags flags = windowFlags();
    PreCreateWindow(flags);
    setWindowFlags(flags);
    // The icon of its document template: the document's icon where the program has one.
    QIcon icon = Resources::Icon(resourceId);
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
    if (!OnCreate(context)) {
        return false;
    }
    // Joining comes after OnCreate, so a failed creation leaves the area untouched and the caller
    // can simply delete the child.
    parent->MdiArea()->addSubWindow(this);
    UpdateFrameTitle();
    return true;
}

void MdiChildFrame::PreCreateWindow(Qt::WindowFlags&)
{
}

bool MdiChildFrame::OnCreate(const CreateContext* context)
{
    if (context && context->newView) {
        View* view = CreateView(*context, this);
        if (!view) {
            return false;
        }
        setWidget(view);
        SetActiveView(view);
    }
    return true;
}

View* MdiChildFrame::GetActiveView() const
{
    return view_;
}

void MdiChildFrame::SetActiveView(View* view)
{
    view_ = view;
}

void MdiChildFrame::ActivateFrame()
{
    MdiChildFrame* active = mdiFrame_ ? mdiFrame_->ActiveChild() : nullptr;
    if (active && active != this && active->isMaximized()) {
        showMaximized();
    } else {
        show();
    }
    if (mdiFrame_) {
        mdiFrame_->MdiActivate(this);
    }
}

void MdiChildFrame::UpdateFrameTitle()
{
    Document* doc = GetActiveDocument();
    setWindowTitle(doc ? doc->Title() : QString());
    if (mdiFrame_) {
        mdiFrame_->ChildrenChanged();
    }
}

void MdiChildFrame::AppendRoute(std::vector<CommandTarget*>& route)
{
    if (view_) {
        view_->AppendRoute(route);
    }
    route.push_back(this);
}

void MdiChildFrame::closeEvent(QCloseEvent* event)
{
    if (destroyed_) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    // The toolkit must not close the window itself, since OnClose may keep it open.
    event->ignore();
    OnClose();
}

// With a document shown in two child windows, closing the first finds the other frame alive and
// destroys only this window; closing the second finds none and closes the document. A child
// without a document is just destroyed.
void MdiChildFrame::OnClose()
{
    Document* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this)) {
        return;
    }
    // The last window of a document closes the document.
    bool last = doc != nullptr;
    if (doc) {
        for (View* v : doc->Views()) {
            Frame* f = v->GetParentFrame();
            if (f && f != this && !f->IsDestroyed()) {
                last = false;
            }
        }
    }
    if (last) {
        doc->OnCloseDocument();
    } else {
        DestroyWindow();
    }
}

void MdiChildFrame::DestroyWindow()
{
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // Read before the child leaves the area, because ChildDestroyed passes this state on to the
    // next child.
    const bool maximized = isMaximized();
    if (view_) {
        if (Document* doc = view_->GetDocument()) {
            doc->RemoveView(view_);
        }
    }
    if (QMdiArea* area = mdiArea()) {
        area->removeSubWindow(this);
    }
    hide();
    if (mdiFrame_) {
        mdiFrame_->ChildDestroyed(this, maximized);
    }
    // Deferred, as this can run inside the window's own closeEvent.
    deleteLater();
}

} // namespace platform
