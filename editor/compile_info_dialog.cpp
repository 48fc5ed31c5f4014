#include "editor/compile_info_dialog.h"

#include "editor/editor_ids.h"
#include "platform/ui/resources.h"

namespace editor {

CompileInfoDialog::CompileInfoDialog() : Dialog(*platform::Resources::Dialog(ids::kCompileInfoDialog))
{
}

void CompileInfoDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetItemText(ids::kCompileText, text);
}

} // namespace editor
