#include "packwright/packwright_doc.h"

#include "packwright/packwright_prompts.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/file_path.h"
#include "platform/ui/frame.h"
#include "platform/ui/view.h"

using namespace packwright::archive;

namespace packwright {

namespace {

QWidget* OwnerOf(const platform::Document& doc)
{
    platform::View* view = doc.FirstView();
    return view ? view->window() : nullptr;
}

// The framework reports a failed save itself; the archive's own error text would repeat it.
struct QuietPrompts : ArchivePrompts {
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool ConfirmOverwrite(const std::filesystem::path&) override { return false; }
    bool AskYesNo(const std::string&) override { return false; }
};

} // namespace

bool CPackwrightDoc::OnNewDocument()
{
    if (!Document::OnNewDocument())
        return false;
    archive_.OnNewDocument();
    return true;
}

bool CPackwrightDoc::OnOpenDocument(const QString& path)
{
    if (!Document::OnOpenDocument(path))
        return false;
    PackwrightPrompts prompts(OwnerOf(*this));
    if (archive_.OnOpenDocument(platform::ToFilePath(path), prompts)) {
        SetModifiedFlag(false);
        return true;
    }
    // The archive is empty and untitled now; so is the document.
    Document::OnNewDocument();
    if (Template())
        Template()->SetDefaultTitle(this);
    return false;
}

bool CPackwrightDoc::OnSaveDocument(const QString& path)
{
    QuietPrompts quiet;
    if (!archive_.OnSaveDocument(platform::ToFilePath(path), quiet))
        return false;
    SetModifiedFlag(false);
    return true;
}

} // namespace packwright
