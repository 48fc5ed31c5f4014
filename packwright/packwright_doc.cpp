#include "packwright/packwright_doc.h"

#include "packwright/packwright_prompts.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/app/frame.h"
#include "platform/ui/app/view.h"

using namespace packwright::archive;

namespace packwright {

namespace {

QWidget* OwnerOf(const platform::Document& doc)
{
    platform::View* view = doc.FirstView();
    return view ? view->window() : nullptr;
}

// The framework reports a failed save itself, with the archive's error text as the reason.
struct QuietPrompts : ArchivePrompts {
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string& text) override { error = text; }
    bool ConfirmOverwrite(const std::filesystem::path&) override { return false; }
    bool AskYesNo(const std::string&) override { return false; }
    std::string error;
};

} // namespace

CPackwrightDoc::CPackwrightDoc()
{
    // Member names are archive texts, file names the file system's: added files and extracted
    // members go through the same conversions as every control.
    archive_.SetFileNaming({
        [](const std::filesystem::path& file, std::string& member) {
            return platform::ToFileText(platform::FromFilePath(file), member);
        },
        [](std::string_view member) { return platform::ToFilePath(platform::FromFileText(member)); },
    });
}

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
    if (!archive_.OnOpenDocument(platform::ToFilePath(path), prompts))
        return false;
    SetModifiedFlag(false);
    return true;
}

bool CPackwrightDoc::OnSaveDocument(const QString& path)
{
    QuietPrompts quiet;
    if (!archive_.OnSaveDocument(platform::ToFilePath(path), quiet)) {
        SetSaveError(quiet.error);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

} // namespace packwright
