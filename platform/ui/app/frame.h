#pragma once
// What documents, views and templates need of a frame, whether it is a program's main window
// (FrameWindow) or a child window of a multiple-document frame (MdiChildFrame).
#include <functional>
#include <vector>

#include "platform/ui/app/command_target.h"

class QWidget;

namespace platform {

class Document;
class DocTemplate;
class View;

// What a frame needs to make its view when it is created by a document template.
struct CreateContext {
    std::function<View*()> newView;
    Document* document = nullptr;
    DocTemplate* docTemplate = nullptr;
};

class Frame : public CommandTarget {
public:
    virtual QWidget* FrameWidget() = 0;
    virtual View* GetActiveView() const = 0;
    virtual void SetActiveView(View* view) = 0;
    // Shows the frame and brings it forward; programs override it to show it otherwise.
    virtual void ActivateFrame() = 0;
    virtual void UpdateFrameTitle() = 0;
    // Closes the window without asking anything; the frame object goes once control
    // returns to the event loop.
    virtual void DestroyWindow() = 0;
    virtual bool IsDestroyed() const = 0;

    Document* GetActiveDocument() const;
    // The views inside the frame, in creation order.
    std::vector<View*> Views();
    // After its document was made or opened: every view's initial update, the first view
    // becomes the active one, and the frame is shown and titled.
    void InitialUpdateFrame(Document* document, bool makeVisible);

protected:
    // Makes the context's view as a child of `parent` and attaches it to the document.
    static View* CreateView(const CreateContext& context, QWidget* parent);
};

} // namespace platform
