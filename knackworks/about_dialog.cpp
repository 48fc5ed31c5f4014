#include "knackworks/about_dialog.h"

#include "knackworks/knackworks_resources.h"

namespace knackworks {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Label("").At(40, 10, 119, 8),
    DefButton(1, "OK").At(176, 6, 32, 14),
};
constexpr platform::DialogTemplate kTemplate{
    knackworks::kAboutDialog, "About Knackworks", 217, 55, kPopup | kCaption | kSysMenu | kModalFrame, kControls};

} // namespace

AboutDialog::AboutDialog() : Dialog(kTemplate)
{
}

} // namespace knackworks
