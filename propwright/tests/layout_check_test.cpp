// Every page and dialog of Propwright, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/blank_prop_page.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/skill_logic_dialog.h"
#include "editorui/sound_slots.h"
#include "propwright/tests/checked_templates.h"
#include "platform/testing/layout_check.h"
#include "propwright/propwright_resources.h"

using namespace editorui;

namespace propwright {
namespace {

using platform::testing_support::CheckedTemplate;

TEST(PropwrightLayout, EveryTemplateFitsAtBothFonts)
{
    InstallResources(); // as the program starts: the About box shows the program's icon
    platform::testing_support::MadeDialogs made;
    CheckedCompanions companions;
    const std::vector<CheckedTemplate> own = PropwrightTemplates(made, companions);
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/propwright"), int(own.size()))
        << "a template of Propwright is missing from this list";

    // With the kit's that Propwright shows.
    BlobDirDialog blobDir;
    std::vector<CheckedTemplate> all = own;
    all.insert(all.end(),
               {{&BlankPropPage::kTemplate, kRecordSheet},
                {&SoundSlots::kTemplate, kRecordSheet},
                {SkillLogicVariant::Propwright().dialog, {}},
                {&blobDir.Template(), {}}});
    platform::testing_support::ExpectLayoutsFit("propwright", all);
}

} // namespace
} // namespace propwright
