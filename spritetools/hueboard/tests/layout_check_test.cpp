// Every dialog of Hueboard, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "platform/testing/layout_check.h"
#include "spritetools/hueboard/hueboard_resources.h"

namespace hueboard {
namespace {

TEST(HueboardLayout, EveryTemplateFitsAtBothFonts)
{
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/spritetools/hueboard"), 0)
        << "a template of Hueboard lies outside its resource set";
    platform::testing_support::ExpectLayoutsFit("hueboard", platform::testing_support::DialogsOf(HueboardResources()));
}

} // namespace
} // namespace hueboard
