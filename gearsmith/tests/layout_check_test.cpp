// Every page and dialog of Gearsmith, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/blank_prop_page.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/graphic_slots.h"
#include "editorui/skill_logic_dialog.h"
#include "editorui/sound_slots.h"
#include "gearsmith/about_dialog.h"
#include "gearsmith/cash_prop_page.h"
#include "gearsmith/control_prop_page.h"
#include "gearsmith/damage_prop_page.h"
#include "gearsmith/item_maker_prop_page.h"
#include "gearsmith/item_prop_page.h"
#include "gearsmith/main_frame.h"
#include "gearsmith/multi_use_prop_page.h"
#include "gearsmith/nested_item_style.h"
#include "gearsmith/nrg_cost_prop_page.h"
#include "gearsmith/projectile1_prop_page.h"
#include "gearsmith/projectile2_prop_page.h"
#include "gearsmith/repair_prop_page.h"
#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/upgrade_prop_page.h"
#include "gearsmith/use_item_prop_page.h"
#include "gearsmith/utility_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"
#include "gearsmith/warp_prop_page.h"
#include "platform/testing/layout_check.h"

using namespace editorui;

namespace gearsmith {
namespace {

using platform::testing_support::CheckedTemplate;

constexpr QSize kRecordSheet(360, 341);

TEST(GearsmithLayout, EveryTemplateFitsAtBothFonts)
{
    AboutDialog about;
    std::vector<CheckedTemplate> own = {
        {&ItemPropPage::kTemplate, kRecordSheet},         {&UseItemPropPage::kTemplate, kRecordSheet},
        {&Projectile1PropPage::kTemplate, kRecordSheet},  {&Projectile2PropPage::kTemplate, kRecordSheet},
        {&DamagePropPage::kTemplate, kRecordSheet},       {&NrgCostPropPage::kTemplate, kRecordSheet},
        {&MultiUsePropPage::kTemplate, kRecordSheet},     {&VehiclePropPage::kTemplate, kRecordSheet},
        {&RepairPropPage::kTemplate, kRecordSheet},       {&ControlPropPage::kTemplate, kRecordSheet},
        {&UtilityPropPage::kTemplate, kRecordSheet},      {&ItemMakerPropPage::kTemplate, kRecordSheet},
        {&UpgradePropPage::kTemplate, kRecordSheet},      {&SkillItemPropPage::kTemplate, kRecordSheet},
        {&WarpPropPage::kTemplate, kRecordSheet},         {&CashPropPage::kTemplate, kRecordSheet},
        {NestedItemStyle().dialogTemplate, kRecordSheet}, {&about.Template(), {}},
    };
    for (const platform::DialogTemplate* dialog : CMainFrame::Dialogs()) {
        own.push_back({dialog, {}});
    }
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/gearsmith"), int(own.size()))
        << "a template of Gearsmith is missing from this list";

    // With the kit's that Gearsmith shows.
    BlobDirDialog blobDir;
    std::vector<CheckedTemplate> all = own;
    all.insert(all.end(),
               {{&BlankPropPage::kTemplate, kRecordSheet},
                {GraphicSlots::kItemStyle.dialog, kRecordSheet},
                {SkillLogicVariant::Gearsmith().dialog, {}},
                {&blobDir.Template(), {}}});
    platform::testing_support::ExpectLayoutsFit("gearsmith", all);
}

} // namespace
} // namespace gearsmith
