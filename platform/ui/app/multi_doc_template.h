#pragma once
// The template of a multiple-document program: every new and open makes a document with its
// own child window inside the application's main window (an MdiFrame). New documents are
// named after the document name and a number ("Map1", "Map2"...).
//
//     AddDocTemplate(MakeMultiDocTemplate<CEditorDoc, CChildFrame, CEditorView>(129));
#include <memory>

#include "platform/ui/app/doc_template.h"

namespace platform {

class MdiChildFrame;

class MultiDocTemplate : public DocTemplate {
public:
    using ChildFactory = std::function<MdiChildFrame*()>;

    MultiDocTemplate(int resourceId, DocumentFactory makeDocument, ChildFactory makeChild, ViewFactory makeView);

    Document* OpenDocumentFile(const QString& path, bool makeVisible = true) override;
    void SetDefaultTitle(Document* document) override;

private:
    ChildFactory makeChild_;
    int untitledCount_ = 0;
};

template <typename Doc, typename ChildClass, typename ViewClass>
std::unique_ptr<MultiDocTemplate> MakeMultiDocTemplate(int resourceId)
{
    return std::make_unique<MultiDocTemplate>(
        resourceId, [] { return std::make_unique<Doc>(); }, [] { return new ChildClass; },
        [] { return new ViewClass; });
}

} // namespace platform
