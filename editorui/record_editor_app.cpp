/*
 * Takes a record editor from its profile settings and document template through the command line
 * to a shown main window, stopping early when the shell command fails.
 */
#include "editorui/record_editor_app.h"

#include "editorui/blob_command_line_info.h"
#include "editorui/display/preview_main_frame.h"
#include "platform/ui/app/doc_template.h"

using namespace editorui::display;

namespace editorui {

bool RecordEditorApp::StartRecordEditor(std::unique_ptr<platform::DocTemplate> docTemplate)
{
    SetRegistryKey(QStringLiteral("Quillmarsh"));
    LoadStdProfileSettings(5);
    AddDocTemplate(std::move(docTemplate));
    EnableShellOpen();
    RegisterShellFileTypes();
    blobDirectory_.clear();
    BlobCommandLineInfo info(blobDirectory_);
    // Parsed before the shell command runs, because a frame reads the command line's blob
    // directory while it is being created.
    ParseCommandLine(info);
    if (!ProcessShellCommand(info)) {
        return false;
    }
    return PreviewMainFrame::ShowStarted(MainWindow());
}

} // namespace editorui
