// The kit's own pages and dialogs, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/blank_prop_page.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/graphic_slots.h"
#include "editorui/skill_logic_dialog.h"
#include "editorui/sound_slots.h"
#include "platform/testing/layout_check.h"

using namespace editorui;

namespace {

using platform::testing_support::CheckedTemplate;

constexpr QSize kRecordSheet(360, 341);

TEST(KitLayout, EveryTemplateFitsAtBothFonts)
{
    BlobDirDialog blobDir;
    const CheckedTemplate templates[] = {
        {&BlankPropPage::kTemplate, kRecordSheet},
        {&SoundSlots::kTemplate, kRecordSheet},
        {GraphicSlots::kItemStyle.dialog, kRecordSheet},
        {GraphicSlots::kVehicleStyle.dialog, kRecordSheet},
        {GraphicSlots::kThumbStyle.dialog, {}},
        {SkillLogicVariant::Gearsmith().dialog, {}},
        {SkillLogicVariant::Motorloft().dialog, {}},
        {SkillLogicVariant::Propwright().dialog, {}},
        {&blobDir.Template(), {}},
    };
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/editorui"),
              int(std::size(templates)))
        << "a template of the kit is missing from this list";
    platform::testing_support::ExpectLayoutsFit("editorui", templates);
}

} // namespace
