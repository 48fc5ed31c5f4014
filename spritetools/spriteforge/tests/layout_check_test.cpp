// Every dialog of Spriteforge, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "platform/testing/layout_check.h"
#include "spritetools/spriteforge/compile_dialog.h"
#include "spritetools/spriteforge/header_editor.h"
#include "spritetools/spriteforge/spriteforge_resources.h"

namespace spriteforge {
namespace {

TEST(SpriteforgeLayout, EveryTemplateFitsAtBothFonts)
{
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/spritetools/spriteforge"), 0)
        << "a template of Spriteforge lies outside its resource set";
    // The dialogs as the program makes them, so their edits are laid out for what their bindings hold.
    spriteforge::model::SpriteCompileSettings settings;
    CompileDialog compile(settings, {}, {});
    HeaderEditor header({}, nullptr, {}, {}, {});
    platform::testing_support::ExpectLayoutsFit(
        "spriteforge",
        platform::testing_support::WithOwners(platform::testing_support::DialogsOf(SpriteforgeResources()),
                                              {&compile, &header}));
}

} // namespace
} // namespace spriteforge
