/*
 * Runs a dialog that puts the report's bytes, converted from file text, into one text control once
 * the dialog is initialised.
 */
#include "editor/report_dialog.h"

#include "platform/ui/controls/file_text.h"

namespace editor {

ReportDialog::ReportDialog(const platform::DialogTemplate& dialogTemplate, int textId)
    : Dialog(dialogTemplate)
    , textId_(textId)
{
}

void ReportDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetItemText(textId_, platform::FromFileText(text));
}

} // namespace editor
