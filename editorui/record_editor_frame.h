#pragma once
// The main frame of a record editor: a preview frame whose libraries read from the blob
// directory, which comes from the command line's flag or the profile section "Settings" and is
// written back there unless the command line gave it. It answers the record pages' lookups.
#include <QString>
#include <string>

#include "editorui/display/preview_main_frame.h"
#include "editorui/record_editor_view.h"
#include "editorui/slot_page_host.h"
#include "platform/ui/services/file_path.h"

namespace editorui {

using RecordEditorFrameSpec = editorui::display::PreviewFrameSpec;

class RecordEditorFrame : public editorui::display::PreviewMainFrame, public SlotPageHost {
    Q_OBJECT
public:
    static constexpr const char* kBlobPathKey = "BlobPathName";

    explicit RecordEditorFrame(RecordEditorFrameSpec spec);

    RecordEditorView* EditorView() const;

    // The blob directory dialog; 1 when the directory changed, and the libraries start afresh.
    int ChooseBlobDirectory();
    // The command `id` runs the dialog and, after a change, the active view rebuilds its lists;
    // it is enabled while there is an active view.
    void BindBlobDirectoryCommand(int id);
    void SetBlobDirectory(const QString& folder) { blobDirectory_ = folder; }

    // SlotPageHost
    editorui::display::GraphicDisplaySettings& DisplaySettings() override
    {
        return editorui::display::PreviewMainFrame::DisplaySettings();
    }
    std::string BlobDirectory() const override { return platform::EncodeFileName(blobDirectory_); }
    library::Sprite* GetSprite(const std::string& blobDirectory, const std::string& blobName,
                               const std::string& graphicName) override;
    library::Sound* GetSound(const std::string& blobDirectory, const std::string& blobName,
                             const std::string& soundName, int voices, bool threeD) override;
    const BlobMemberList* GraphicBlobList() override;
    const BlobMemberList* SoundBlobList() override;

protected:
    bool OnCreate(const platform::CreateContext* context) override;
    void PostNcDestroy() override;

private:
    void TakeBlobDirectory();
    QString CommandLineBlobDirectory() const;

    QString blobDirectory_;
};

} // namespace editorui
