#include "gearsmith/about_dialog.h"

#include "gearsmith/gearsmith_resources.h"

namespace gearsmith {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Label("Gearsmith").At(40, 10, 119, 8),
    Label("The item file editor of Kestrion").At(40, 25, 119, 8),
    DefButton(1, "OK").At(176, 6, 32, 14),
};
constexpr platform::DialogTemplate kTemplate{
    gearsmith::kAboutDialog, "About Gearsmith", 217, 55, kPopup | kCaption | kSysMenu | kModalFrame, kControls};

} // namespace

AboutDialog::AboutDialog() : Dialog(kTemplate)
{
}

} // namespace gearsmith
