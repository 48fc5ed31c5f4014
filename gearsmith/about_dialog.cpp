/*
 * Builds Gearsmith's About box template at compile time from the kit's shared About box parts and
 * hands it to the dialog base; a repeated control id stops the build.
 */
#include "gearsmith/about_dialog.h"

#include "editorui/about_box.h"
#include "gearsmith/gearsmith_resources.h"
#include "platform/ui/layout/template_table.h"

using namespace editorui;

namespace gearsmith {

namespace {

constexpr auto kControls = AboutBoxControls("Gearsmith", "The item file editor of Kestrion");
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate = AboutBoxTemplate(gearsmith::kAboutDialog, "About Gearsmith", kControls);

} // namespace

AboutDialog::AboutDialog() : Dialog(kTemplate)
{
}

} // namespace gearsmith
