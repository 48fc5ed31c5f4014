/*
 * Serves new and open through one path: OpenDocumentFile settles the document, then its frame,
 * then the contents, and last the views' first update. Later calls find the document through
 * Documents() and its frame through the first view, so neither is stored here.
 */
#include "platform/ui/app/single_doc_template.h"

#include "platform/ui/app/application.h"
#include "platform/ui/app/document.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/app/view.h"

namespace platform {

SingleDocTemplate::SingleDocTemplate(int resourceId, DocumentFactory makeDocument, FrameFactory makeFrame,
                                     ViewFactory makeView)
    : DocTemplate(resourceId, std::move(makeDocument), std::move(makeView))
    , makeFrame_(std::move(makeFrame))
{
}

void SingleDocTemplate::SetDefaultTitle(Document* document)
{
    document->SetTitle(DefaultName());
}

Document* SingleDocTemplate::OpenDocumentFile(const QString& path, bool makeVisible)
{
    std::vector<Document*> docs = Documents();
    Document* doc = docs.empty() ? nullptr : docs.front();
    bool created = false;
    Frame* frame = nullptr;
    if (doc) {
        // This comes before anything is changed, so a refused save leaves document and frame as
        // they were.
        if (!doc->SaveModified()) {
            return nullptr;
        }
        if (View* view = doc->FirstView()) {
            frame = view->GetParentFrame();
        }
    } else {
        doc = CreateNewDocument();
        if (!doc) {
            return nullptr;
        }
        created = true;
    }

    // Reached on the first call, and also when the document there has no view to lead to a frame.
    if (!frame) {
        FrameWindow* window = makeFrame_();
        if (window) {
            window->SetApplication(App());
        }
        CreateContext context = ContextFor(doc);
        // Either factory result, a null window or one that fails to load, ends here; deleting null
        // does nothing.
        if (!window || !window->LoadFrame(ResourceId(), &context)) {
            delete window;
            if (created) {
                doc->OnCloseDocument();
            }
            return nullptr;
        }
        frame = window;
        // A main window already set is kept.
        if (App() && !App()->MainWindow()) {
            App()->SetMainWindow(window);
        }
    }

    if (!InitDocument(doc, path)) {
        // The document there was stays as it was; one made for this call goes.
        if (created) {
            doc->OnCloseDocument();
        }
        return nullptr;
    }
    frame->InitialUpdateFrame(doc, makeVisible);
    return doc;
}

} // namespace platform
