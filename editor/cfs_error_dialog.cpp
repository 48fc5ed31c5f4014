/*
 * Only picks the template and text control with which ReportDialog shows the map's errors.
 */
#include "editor/cfs_error_dialog.h"

#include "editor/editor_ids.h"
#include "editor/editor_templates.h"

namespace editor {

CFSErrorDialog::CFSErrorDialog() : ReportDialog(TemplateFor<ids::kCfsErrorDialog>(), ids::kCfsErrorText)
{
}

} // namespace editor
