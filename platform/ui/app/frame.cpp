/*
 * Sets up a frame's views: CreateView makes one and ties it to its document, Views finds them
 * again through the widget tree, and InitialUpdateFrame brings them to their first display.
 */
#include "platform/ui/app/frame.h"

#include <QWidget>

#include "platform/ui/app/document.h"
#include "platform/ui/app/view.h"

namespace platform {

Document* Frame::GetActiveDocument() const
{
    View* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

std::vector<View*> Frame::Views()
{
    std::vector<View*> views;
    for (View* v : FrameWidget()->findChildren<View*>()) {
        // findChildren goes down through every level, so the views of a frame nested in this one
        // are left out here.
        if (v->GetParentFrame() == this) {
            views.push_back(v);
        }
    }
    return views;
}

void Frame::InitialUpdateFrame(Document* document, bool makeVisible)
{
    std::vector<View*> views = Views();
    if (!GetActiveView() && !views.empty()) {
        // Chosen before the initial updates, so that they already find an active view; one set
        // earlier is kept.
        SetActiveView(views.front());
    }
    for (View* v : views) {
        v->OnInitialUpdate();
    }
    if (makeVisible) {
        ActivateFrame();
    }
    UpdateFrameTitle();
}

View* Frame::CreateView(const CreateContext& context, QWidget* parent)
{
    if (!context.newView) {
        return nullptr;
    }
    View* view = context.newView();
    if (!view) {
        return nullptr;
    }
    view->setParent(parent);
    if (context.document) {
        context.document->AddView(view);
    }
    return view;
}

} // namespace platform
