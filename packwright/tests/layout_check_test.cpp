// Every dialog of Packwright, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "packwright/tests/checked_templates.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/services/resources.h"

namespace packwright {
namespace {

TEST(PackwrightLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    platform::Resources::Install(&PackwrightResources());
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/packwright"), 0)
        << "a template of Packwright lies outside its resource set";
    CheckedTemplates made;
    platform::testing_support::ExpectLayoutsFit("packwright", made.All());
}

} // namespace
} // namespace packwright
