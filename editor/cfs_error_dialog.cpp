#include "editor/cfs_error_dialog.h"

#include "editor/editor_ids.h"

namespace editor {

CFSErrorDialog::CFSErrorDialog() : ReportDialog(ids::kCfsErrorDialog, ids::kCfsErrorText)
{
}

} // namespace editor
