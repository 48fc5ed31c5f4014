// Every dialog of Cellweaver, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "platform/testing/layout_check.h"
#include "spritetools/cellweaver/cellweaver_resources.h"
#include "spritetools/cellweaver/settings_dialog.h"

namespace cellweaver {
namespace {

TEST(CellweaverLayout, EveryTemplateFitsAtBothFonts)
{
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/spritetools/cellweaver"), 0)
        << "a template of Cellweaver lies outside its resource set";
    // The settings as the program makes them, so their edits are laid out for what their bindings hold.
    SettingsDialog settings;
    platform::testing_support::ExpectLayoutsFit(
        "cellweaver",
        platform::testing_support::WithOwners(platform::testing_support::DialogsOf(CellweaverResources()),
                                              {&settings}));
}

} // namespace
} // namespace cellweaver
