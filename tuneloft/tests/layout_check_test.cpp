// Every pane and dialog of Tuneloft, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "platform/testing/layout_check.h"
#include "platform/ui/resources.h"
#include "tuneloft/tuneloft_resources.h"

namespace tuneloft {
namespace {

TEST(TuneloftLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    platform::Resources::Install(&TuneloftResources());
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/tuneloft"), 0)
        << "a template of Tuneloft lies outside its resource set";
    platform::testing_support::ExpectLayoutsFit("tuneloft", platform::testing_support::DialogsOf(TuneloftResources()));
}

} // namespace
} // namespace tuneloft
