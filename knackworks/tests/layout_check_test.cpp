// Every pane and dialog of Knackworks, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/graphic_slots.h"
#include "knackworks/about_dialog.h"
#include "knackworks/knackworks_view.h"
#include "knackworks/skill_form.h"
#include "platform/testing/layout_check.h"

using namespace editorui;

namespace knackworks {
namespace {

using platform::testing_support::CheckedTemplate;

TEST(KnackworksLayout, EveryTemplateFitsAtBothFonts)
{
    AboutDialog about;
    std::vector<CheckedTemplate> all = {
        {&SkillForm::kTemplate, {}},
        {&CKnackworksView::kBlankTemplate, {}},
        {&about.Template(), {}},
    };
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/knackworks"), int(all.size()))
        << "a template of Knackworks is missing from this list";
    // With the kit's thumbnail dialog.
    all.push_back({GraphicSlots::kThumbStyle.dialog, {}});
    platform::testing_support::ExpectLayoutsFit("knackworks", all);
}

} // namespace
} // namespace knackworks
