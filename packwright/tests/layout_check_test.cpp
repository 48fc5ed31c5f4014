// Every dialog of Packwright, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "platform/testing/layout_check.h"
#include "packwright/packwright_resources.h"

namespace packwright {
namespace {

TEST(PackwrightLayout, EveryTemplateFitsAtBothFonts)
{
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/packwright"), 0)
        << "a template of Packwright lies outside its resource set";
    platform::testing_support::ExpectLayoutsFit("packwright",
                                                platform::testing_support::DialogsOf(PackwrightResources()));
}

} // namespace
} // namespace packwright
