#include "editor/report_dialog.h"

#include "platform/ui/file_text.h"
#include "platform/ui/resources.h"

namespace editor {

ReportDialog::ReportDialog(int templateId, int textId)
    : Dialog(*platform::Resources::Dialog(templateId))
    , textId_(textId)
{
}

void ReportDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetItemText(textId_, platform::FromFileText(text));
}

} // namespace editor
