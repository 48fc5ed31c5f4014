/*
 * Finds a record view's frame, measures the room it gives, and scans the frame's blob directory
 * for the graphics and sound lists. The directory is kept by the frame, not here, so each listing
 * asks the frame for it afresh.
 */
#include "editorui/record_tree_view.h"

#include <QCoreApplication>
#include <QDir>

#include "editorui/blob_member_scan.h"
#include "editorui/record_editor_frame.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/services.h"

namespace editorui {

RecordEditorFrame* RecordViewFrame(const platform::View& view)
{
    // Null when the parent is missing or is another kind of frame, so the callers below test the
    // result.
    return dynamic_cast<RecordEditorFrame*>(view.GetParentFrame());
}

int RecordViewClientWidth(const platform::View& view, QSize wanted)
{
    RecordEditorFrame* frame = RecordViewFrame(view);
    return frame ? frame->ClientRoom(wanted).width() : 0;
}

BlobMemberList ListRecordViewGraphics(RecordEditorFrame* frame, const BlobListRules& rules)
{
    if (frame && frame->BlobDirectory().empty()) {
        frame->ChooseBlobDirectory();
    }
    // Read after the prompt so that a folder just chosen is used; without a frame the scan gets an
    // empty path.
    std::string folder = frame ? frame->BlobDirectory() : std::string();
    return ScanBlobMembers(folder, BlobMemberScan{".cfs", rules.graphics});
}

BlobMemberList ListRecordViewSounds(QWidget* view, RecordEditorFrame* frame, const BlobListRules& rules)
{
    if (rules.soundsChooseDirectory && frame && frame->BlobDirectory().empty()) {
        frame->ChooseBlobDirectory();
    }
    std::string folder = frame ? frame->BlobDirectory() : std::string();
    // With soundsChooseDirectory set, a folder still empty after the prompt goes to the scan as it
    // is.
    if (folder.empty() && !rules.soundsChooseDirectory) {
        platform::ShowMessage(
            view, QStringLiteral("No blob pathname was selected, the current directory will be used."),
            QCoreApplication::applicationName(), platform::MessageButtons::kOk, platform::MessageIcon::kInformation);
        // Only this scan uses the working folder: the frame's directory is not set, so the next
        // listing shows the message again while it stays empty.
        folder = platform::EncodeFileName(QDir::currentPath());
    }
    return ScanBlobMembers(folder, BlobMemberScan{".wav", rules.sounds});
}

} // namespace editorui
