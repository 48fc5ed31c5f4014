// Every dialog of Spriteforge, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "platform/testing/layout_check.h"
#include "spritetools/spriteforge/spriteforge_resources.h"

namespace spriteforge {
namespace {

TEST(SpriteforgeLayout, EveryTemplateFitsAtBothFonts)
{
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/spritetools/spriteforge"), 0)
        << "a template of Spriteforge lies outside its resource set";
    platform::testing_support::ExpectLayoutsFit("spriteforge",
                                                platform::testing_support::DialogsOf(SpriteforgeResources()));
}

} // namespace
} // namespace spriteforge
