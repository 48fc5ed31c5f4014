/*
 * Lays out the About box from a constant table, a label and a default OK button at fixed
 * positions, and hands that template to the Dialog base class, which does the rest.
 */
#include "knackworks/about_dialog.h"

#include "knackworks/knackworks_resources.h"
#include "platform/ui/layout/template_table.h"

namespace knackworks {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Label("").At(40, 10, 119, 8),
    DefButton(1, "OK").At(176, 6, 32, 14),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{
    knackworks::kAboutDialog, "About Knackworks", 217, 55, kPopup | kCaption | kSysMenu | kModalFrame, kControls};

} // namespace

AboutDialog::AboutDialog() : Dialog(kTemplate)
{
}

} // namespace knackworks
