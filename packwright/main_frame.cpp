/*
 * Carries out the Add, Extract and Remove commands by keeping two things in step: the archive in
 * the document and the rows of the view's list. Each command fetches the view and document afresh
 * and does nothing if either is absent. Rows lead to members through their ids, and after adding
 * or removing, the document's modified state and the list's buttons are brought up to date.
 */
#include "packwright/main_frame.h"

#include "editorui/blob_dir_dialog.h"
#include "packwright/packwright_doc.h"
#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "packwright/packwright_prompts.h"
#include "packwright/packwright_view.h"
#include "platform/ui/app/application.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"

#include <QFileInfo>
#include <algorithm>

using namespace editorui::display;
using namespace editorui;
using namespace packwright::archive;

namespace packwright {

namespace {

// The panes make what they preview with; the frame keeps only the settings.
constexpr PreviewFrameSpec kFrameSpec{
    .sounds = false, .lightColors = false, .sprites = false, .shadeTables = false, .raiseWhenActive = false};

} // namespace

CMainFrame::CMainFrame() : PreviewMainFrame(kFrameSpec)
{
    OnCommand(pw::kAddFiles, [this] { OnAddFiles(); });
    OnCommand(pw::kExtractFiles, [this] { OnExtractFiles(); });
    OnCommand(pw::kRemoveFiles, [this] { OnRemoveFiles(); });
    // Extract and Remove share one test, so both are greyed out while no row is selected.
    OnUpdateCommand(pw::kExtractFiles, [this](platform::CommandUi& ui) { ui.Enable(HasSelection()); });
    OnUpdateCommand(pw::kRemoveFiles, [this](platform::CommandUi& ui) { ui.Enable(HasSelection()); });
}

CPackwrightView* CMainFrame::View() const
{
    // The cast gives null when there is no active view or it is of another type, so callers must
    // test the result.
    return qobject_cast<CPackwrightView*>(GetActiveView());
}

CPackwrightDoc* CMainFrame::Doc() const
{
    CPackwrightView* view = View();
    return view ? view->GetDocument() : nullptr;
}

bool CMainFrame::HasSelection() const
{
    CPackwrightView* view = View();
    platform::ListView* list = view ? view->ListPane().List() : nullptr;
    return list && list->GetSelectedCount() > 0;
}

void CMainFrame::OnAddFiles()
{
    CPackwrightView* view = View();
    CPackwrightDoc* doc = Doc();
    if (!view || !doc)
        return;
    platform::FileDialogRequest request;
    request.owner = this;
    request.title = QStringLiteral("Add File(s) To Blob");
    request.defaultExtension = QStringLiteral("blo");
    std::optional<QStringList> files = platform::Services::FileDialogs().OpenFiles(request);
    // No value means the dialog was cancelled, and the archive stays untouched.
    if (!files)
        return;
    PackwrightPrompts prompts(this);
    for (const QString& file : *files) {
        AddResult added = doc->Archive().AddFile(platform::ToFilePath(file), prompts);
        // The two results are tested separately. If a file takes the place of a member, the old
        // row is found by its id and deleted before the new row goes in; a negative row number
        // means the list does not show it.
        if (added.replaced) {
            int item = view->FindListItem(added.replacedId);
            if (item >= 0)
                view->ListPane().List()->DeleteItem(item);
        }
        // The member pointer is read only when the file was added.
        if (added.added)
            view->AddListItem(*added.member);
    }
    // Done once after the loop; deleting a replaced row may also have changed the selection.
    doc->SyncModified();
    view->ListPane().UpdateButtons();
}

void CMainFrame::OnExtractFiles()
{
    CPackwrightView* view = View();
    CPackwrightDoc* doc = Doc();
    if (!view || !doc)
        return;
    BlobDirDialog dialog(TemplateFor<pw::kExtractDialog>());
    // Nothing is written until a folder is named.
    dialog.RequireFolder();
    if (dialog.DoModal(this) != platform::kIdOk)
        return;
    // The folder is passed to every extraction; the working folder is never changed.
    const std::filesystem::path folder = platform::ToFilePath(dialog.GetPath());
    platform::ListView* list = view->ListPane().List();
    PackwrightPrompts prompts(this);
    // The loop goes on to the next row whatever one extraction returns, and a single prompts
    // object serves them all.
    for (int item : list->GetSelectedItems())
        doc->Archive().ExtractMember(view->ListPane().RowMember(item), folder, prompts);
}

void CMainFrame::OnRemoveFiles()
{
    CPackwrightView* view = View();
    CPackwrightDoc* doc = Doc();
    if (!view || !doc)
        return;
    platform::ListView* list = view->ListPane().List();
    // One pass over the archive and one over the list, however many are chosen.
    const std::vector<int> selected = list->GetSelectedItems();
    // The ids are collected before anything is deleted, because they are stored in the rows
    // themselves. With rows 1 and 3 selected, their two ids go to the archive and then the same
    // row numbers go to the list, which has not shifted in between.
    std::vector<MemberId> members;
    members.reserve(selected.size());
    for (int item : selected)
        members.push_back(view->ListPane().RowMember(item));
    doc->Archive().RemoveMembers(members);
    list->DeleteItems(selected);
    doc->SyncModified();
    view->ListPane().UpdateButtons();
}

} // namespace packwright
