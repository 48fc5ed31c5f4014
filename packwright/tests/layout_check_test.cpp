// Every dialog of Packwright, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "packwright/blank_pane.h"
#include "packwright/blob_list_pane.h"
#include "packwright/graphic_preview_pane.h"
#include "packwright/packwright_resources.h"
#include "packwright/sound_preview_pane.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/resources.h"

namespace packwright {
namespace {

TEST(PackwrightLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    platform::Resources::Install(&PackwrightResources());
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/packwright"), 0)
        << "a template of Packwright lies outside its resource set";
    // The panes as the view makes them, so their edits are laid out for what their bindings hold.
    BlobListPane list;
    BlankPane blank;
    GraphicPreviewPane graphic;
    SoundPreviewPane sound;
    platform::testing_support::ExpectLayoutsFit(
        "packwright",
        platform::testing_support::WithOwners(platform::testing_support::DialogsOf(PackwrightResources()),
                                              {&list, &blank, &graphic, &sound}));
}

} // namespace
} // namespace packwright
