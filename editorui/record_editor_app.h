#pragma once
// The application of a record editor: the profile under "Quillmarsh" with five recent files,
// the document type registered with the desktop, the command line with the blob-directory flag,
// and the main window sized to its view, centred and open to dropped files.
#include <QString>
#include <memory>

#include "platform/ui/app/application.h"

namespace platform {
class DocTemplate;
}

namespace editorui {

class RecordEditorApp : public platform::Application {
    Q_OBJECT
public:
    using Application::Application;

    // The blob directory the command line gave; empty when none.
    const QString& CommandLineBlobDirectory() const { return blobDirectory_; }

protected:
    // The start-up with the program's template; false when the program should end.
    bool StartRecordEditor(std::unique_ptr<platform::DocTemplate> docTemplate);

private:
    QString blobDirectory_;
};

} // namespace editorui
