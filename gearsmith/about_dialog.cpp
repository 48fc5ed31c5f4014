#include "gearsmith/about_dialog.h"

#include "editorui/about_box.h"
#include "gearsmith/gearsmith_resources.h"

namespace gearsmith {

namespace {

constexpr auto kControls = AboutBoxControls("Gearsmith", "The item file editor of Kestrion");
constexpr platform::DialogTemplate kTemplate = AboutBoxTemplate(gearsmith::kAboutDialog, "About Gearsmith", kControls);

} // namespace

AboutDialog::AboutDialog() : Dialog(kTemplate)
{
}

} // namespace gearsmith
