/*
 * Leaves plain arguments to the base parser and takes the directory from flags.
 */
#include "editorui/blob_command_line_info.h"

namespace editorui {

void BlobCommandLineInfo::ParseParam(const QString& param, bool flag, bool last)
{
    if (!flag) {
        CommandLineInfo::ParseParam(param, flag, last);
        return;
    }
    // Only the first colon splits: "b:C:\x" yields "C:\x".
    qsizetype colon = param.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        blobDirectory_ = param.mid(colon + 1);
}

} // namespace editorui
