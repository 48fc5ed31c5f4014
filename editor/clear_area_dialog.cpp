#include "editor/clear_area_dialog.h"

#include "editor/editor_ids.h"
#include "platform/ui/resources.h"

namespace editor {

ClearAreaDialog::ClearAreaDialog() : Dialog(*platform::Resources::Dialog(ids::kClearAreaDialog))
{
}

} // namespace editor
