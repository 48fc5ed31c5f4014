/*
 * Builds the About box's template at compile time and hands it to the base dialog; the class adds
 * no behaviour of its own.
 */
#include "propwright/about_dialog.h"

#include "editorui/about_box.h"
#include "propwright/propwright_resources.h"
#include "platform/ui/layout/template_table.h"

using namespace editorui;

namespace propwright {

namespace {

constexpr auto kControls = AboutBoxControls("Propwright", "Version .65");
// Two controls sharing an id stop the build here.
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate =
    AboutBoxTemplate(propwright::kAboutDialog, "About Propwright", kControls);

} // namespace

AboutDialog::AboutDialog() : Dialog(kTemplate)
{
}

} // namespace propwright
