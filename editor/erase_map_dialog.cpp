/*
 * Declares the yes/no question as a constant control table; the buttons carry ids 1 and 2, the
 * values of IDOK and IDCANCEL, so the class needs no handlers of its own.
 */
#include "editor/erase_map_dialog.h"
#include "platform/ui/layout/template_table.h"

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Label("The entire map will be erased. This operation cannot be undone! Continue?"),
    DefButton(1, "Yes"),
    Button(2, "No", kSameRow),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{
    EraseMapDialog::kId, "Warning!", 0, 0, kPopup | kCaption | kSysMenu | kModalFrame | kCentered, kControls};

} // namespace

EraseMapDialog::EraseMapDialog() : Dialog(kTemplate)
{
}

} // namespace editor
