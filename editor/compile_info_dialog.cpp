#include "editor/compile_info_dialog.h"

#include "editor/editor_ids.h"

namespace editor {

CompileInfoDialog::CompileInfoDialog() : ReportDialog(ids::kCompileInfoDialog, ids::kCompileText)
{
}

} // namespace editor
