/*
 * Gives the report base its template and the id of the text control.
 */
#include "editor/compile_info_dialog.h"

#include "editor/editor_ids.h"
#include "editor/editor_templates.h"

namespace editor {

CompileInfoDialog::CompileInfoDialog() : ReportDialog(TemplateFor<ids::kCompileInfoDialog>(), ids::kCompileText)
{
}

} // namespace editor
