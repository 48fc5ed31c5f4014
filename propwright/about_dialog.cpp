#include "propwright/about_dialog.h"

#include "propwright/propwright_resources.h"

namespace propwright {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Label("Propwright").At(40, 10, 119, 8),
    Label("Version .65").At(40, 25, 119, 8),
    DefButton(1, "OK").At(176, 6, 32, 14),
};
constexpr platform::DialogTemplate kTemplate{
    propwright::kAboutDialog, "About Propwright", 217, 55, kPopup | kCaption | kSysMenu | kModalFrame, kControls};

} // namespace

AboutDialog::AboutDialog() : Dialog(kTemplate)
{
}

} // namespace propwright
