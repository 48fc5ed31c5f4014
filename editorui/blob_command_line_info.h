#pragma once
// The editors' command line: besides the document to open, any flag carries the blob directory
// for this run as its text after the first colon.
#include "platform/ui/app/command_line_info.h"

#include <QString>

namespace editorui {

class BlobCommandLineInfo : public platform::CommandLineInfo {
public:
    // `blobDirectory` is the application's; a flag with a colon replaces it, the last one winning.
    explicit BlobCommandLineInfo(QString& blobDirectory) : blobDirectory_(blobDirectory) {}

    // No flag reaches the base: a flag without a colon names no directory and is dropped.
    void ParseParam(const QString& param, bool flag, bool last) override;

private:
    QString& blobDirectory_;
};

} // namespace editorui
