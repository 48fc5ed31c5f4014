/*
 * Settles which folder blob files are read from and answers the record pages' lookups of sprites,
 * sounds and blob lists. The folder is settled in OnCreate, can be changed later through the bound
 * command, and is saved when the frame is destroyed. Sprites and sounds come from the frame's
 * libraries, the blob lists from the active view; a lookup answers null when its source is absent.
 */
#include "editorui/record_editor_frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "editorui/blob_dir_dialog.h"
#include "editorui/record_editor_app.h"
#include "library/sound_library.h"
#include "library/sprite_library.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/services.h"

using namespace library;
using namespace editorui::display;

namespace editorui {

RecordEditorFrame::RecordEditorFrame(RecordEditorFrameSpec spec) : PreviewMainFrame(spec)
{
}

RecordEditorView* RecordEditorFrame::EditorView() const
{
    // Null when there is no active view or it is of another class, so callers check the result.
    return qobject_cast<RecordEditorView*>(GetActiveView());
}

bool RecordEditorFrame::OnCreate(const platform::CreateContext* context)
{
    if (!PreviewMainFrame::OnCreate(context)) {
        return false;
    }
    TakeBlobDirectory();
    return true;
}

QString RecordEditorFrame::CommandLineBlobDirectory() const
{
    auto* app = dynamic_cast<RecordEditorApp*>(App());
    return app ? app->CommandLineBlobDirectory() : QString();
}

// An existing folder from the command line wins, then a folder already set on the frame, then the
// profile's entry, and last the current directory. A missing folder is reported and the later
// choices apply.
void RecordEditorFrame::TakeBlobDirectory()
{
    QString given = CommandLineBlobDirectory();
    if (!given.isEmpty()) {
        if (QFileInfo::exists(given)) {
            blobDirectory_ = given;
        } else {
            platform::ShowMessage(this,
                                  QStringLiteral("The directory %1 does not exist.\nBlob files will be read from "
                                                 "the default blob directory.")
                                      .arg(given),
                                  QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                                  platform::MessageIcon::kStop);
        }
    }
    if (blobDirectory_.isEmpty()) {
        blobDirectory_ = App()->GetProfileString(kSection, kBlobPathKey, QDir::currentPath());
    }
}

int RecordEditorFrame::ChooseBlobDirectory()
{
    BlobDirDialog dialog;
    dialog.SetPath(blobDirectory_);
    // Accepting the same path counts as no change, which spares the libraries a needless restart.
    if (dialog.DoModal(this) != platform::kIdOk || dialog.GetPath() == blobDirectory_) {
        return 0;
    }
    blobDirectory_ = dialog.GetPath();
    // What was loaded came from the old folder; it is loaded again from the new one on demand.
    RestartLibraries();
    return 1;
}

Sprite* RecordEditorFrame::GetSprite(const std::string& blobDirectory, const std::string& blobName,
                                     const std::string& graphicName)
{
    return Sprites() ? Sprites()->Find(blobDirectory, blobName, graphicName) : nullptr;
}

Sound* RecordEditorFrame::GetSound(const std::string& blobDirectory, const std::string& blobName,
                                   const std::string& soundName, int voices, bool threeD)
{
    return Sounds() ? Sounds()->Find(blobDirectory, blobName, soundName, voices, threeD) : nullptr;
}

const BlobMemberList* RecordEditorFrame::GraphicBlobList()
{
    RecordEditorView* view = EditorView();
    return view ? view->GraphicBlobList() : nullptr;
}

const BlobMemberList* RecordEditorFrame::SoundBlobList()
{
    RecordEditorView* view = EditorView();
    return view ? view->SoundBlobList() : nullptr;
}

void RecordEditorFrame::PostNcDestroy()
{
    // A folder given on the command line holds for that run only: the saved path stays untouched,
    // even if another folder was chosen in the dialog meanwhile.
    if (App() && CommandLineBlobDirectory().isEmpty()) {
        App()->WriteProfileString(kSection, kBlobPathKey, blobDirectory_);
    }
    PreviewMainFrame::PostNcDestroy();
}

void RecordEditorFrame::BindBlobDirectoryCommand(int id)
{
    OnCommand(id, [this] {
        // The view is tested first, so without one the dialog does not open; a cancelled dialog
        // leaves the lists alone.
        if (RecordEditorView* view = EditorView(); view && ChooseBlobDirectory()) {
            view->RefreshBlobLists();
        }
    });
    OnUpdateCommand(id, [this](platform::CommandUi& ui) { ui.Enable(EditorView() != nullptr); });
}

} // namespace editorui
