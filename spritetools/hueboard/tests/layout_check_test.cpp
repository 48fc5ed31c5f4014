// Every dialog of Hueboard, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "platform/testing/layout_check.h"
#include "spritetools/hueboard/hueboard_resources.h"
#include "spritetools/hueboard/palette_window.h"

namespace hueboard {
namespace {

TEST(HueboardLayout, EveryTemplateFitsAtBothFonts)
{
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/spritetools/hueboard"), 0)
        << "a template of Hueboard lies outside its resource set";
    // The palette window as the program makes it, with its bindings.
    PaletteWindow palette;
    platform::testing_support::ExpectLayoutsFit(
        "hueboard",
        platform::testing_support::WithOwners(platform::testing_support::DialogsOf(HueboardResources()), {&palette}));
}

} // namespace
} // namespace hueboard
