#pragma once
// The template of a single-document program: one document, one frame (the main window) and
// its view, reused by every new and open.
//
//     AddDocTemplate(MakeSingleDocTemplate<CGearsmithDoc, CMainFrame, CGearsmithView>(128));
#include <memory>

#include "platform/ui/app/doc_template.h"

namespace platform {

class FrameWindow;

class SingleDocTemplate : public DocTemplate {
public:
    using FrameFactory = std::function<FrameWindow*()>;

    SingleDocTemplate(int resourceId, DocumentFactory makeDocument, FrameFactory makeFrame, ViewFactory makeView);

    // New (empty path) or open: asks to save the document there is, then renews or reads it
    // and runs the view's initial update. The first time it makes the document, the frame and
    // the view; the frame becomes the application's main window.
    Document* OpenDocumentFile(const QString& path, bool makeVisible = true) override;
    void SetDefaultTitle(Document* document) override;

private:
    FrameFactory makeFrame_;
};

template <typename Doc, typename FrameClass, typename ViewClass>
std::unique_ptr<SingleDocTemplate> MakeSingleDocTemplate(int resourceId)
{
    return std::make_unique<SingleDocTemplate>(
        resourceId, [] { return std::make_unique<Doc>(); }, [] { return new FrameClass; },
        [] { return new ViewClass; });
}

} // namespace platform
