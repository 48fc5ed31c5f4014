/*
 * Runs the file chooser for a nested record and passes back only a name short enough for the
 * record.
 */
#include "editorui/nested_prop_page.h"

#include <QCoreApplication>

#include "editorui/nested_file_dialog.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/services.h"

namespace editorui {

bool ChooseNestedFile(const NestedPageStyle& style, QWidget* parent, std::string& name)
{
    NestedFileDialog dialog(QString::fromUtf8(style.defaultExtension), QString(), QString::fromUtf8(style.fileFilter),
                            parent);
    dialog.SetTitle(QString::fromUtf8(style.chooserTitle));
    if (!dialog.DoModal()) {
        return false;
    }
    std::string chosen = platform::EncodeFileName(dialog.GetFileName());
    // The length is counted in encoded bytes and must stay below the width: with fileWidth 13, 12
    // bytes pass and 13 are refused.
    if (chosen.size() >= style.fileWidth) {
        platform::ShowMessage(parent, QString::fromUtf8(style.fileTooLong), QCoreApplication::applicationName(),
                              platform::MessageButtons::kOk, style.fileTooLongIcon);
        return false;
    }
    // Reached only on success, so a cancelled or refused choice leaves the caller's name as it
    // was.
    name = std::move(chosen);
    return true;
}

} // namespace editorui
