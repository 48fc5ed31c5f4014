#include "platform/ui/app/multi_doc_template.h"

#include "platform/ui/app/application.h"
#include "platform/ui/app/document.h"
#include "platform/ui/app/mdi_child_frame.h"
#include "platform/ui/app/mdi_frame.h"

namespace platform {

MultiDocTemplate::MultiDocTemplate(int resourceId, DocumentFactory makeDocument, ChildFactory makeChild,
                                   ViewFactory makeView)
    : DocTemplate(resourceId, std::move(makeDocument), std::move(makeView))
    , makeChild_(std::move(makeChild))
{
}

void MultiDocTemplate::SetDefaultTitle(Document* document)
{
    document->SetTitle(DefaultName() + QString::number(untitledCount_ + 1));
}

Document* MultiDocTemplate::OpenDocumentFile(const QString& path, bool makeVisible)
{
    auto* main = App() ? qobject_cast<MdiFrame*>(App()->MainWindow()) : nullptr;
    if (!main) {
        return nullptr;
    }
    Document* doc = CreateNewDocument();
    if (!doc) {
        return nullptr;
    }
    // Read before its window is made: a file refused with a message leaves no window of it
    // behind the message, nor that window's menu and status texts.
    if (!InitDocument(doc, path)) {
        doc->OnCloseDocument();
        return nullptr;
    }
    MdiChildFrame* child = makeChild_();
    CreateContext context = ContextFor(doc);
    if (!child || !child->LoadFrame(ResourceId(), main, &context)) {
        delete child;
        doc->OnCloseDocument();
        return nullptr;
    }
    if (path.isEmpty()) {
        ++untitledCount_;
    }
    child->InitialUpdateFrame(doc, makeVisible);
    return doc;
}

} // namespace platform
