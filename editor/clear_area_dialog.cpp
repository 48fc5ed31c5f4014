/*
 * Builds the question purely from its dialog template, adding no handlers of its own.
 */
#include "editor/clear_area_dialog.h"

#include "editor/editor_ids.h"
#include "editor/editor_templates.h"
#include "platform/ui/services/resources.h"

namespace editor {

ClearAreaDialog::ClearAreaDialog() : Dialog(TemplateFor<ids::kClearAreaDialog>())
{
}

} // namespace editor
