// Every page and dialog of Propwright, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include <algorithm>

#include "editorui/blank_prop_page.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/skill_logic_dialog.h"
#include "editorui/sound_slots.h"
#include "propwright/propwright_resources.h"
#include "platform/testing/layout_check.h"
#include "propwright/about_dialog.h"
#include "propwright/coord/coordinate_dialog.h"
#include "propwright/door_prop_page.h"
#include "propwright/flag_prop_page.h"
#include "propwright/flag_terrain_prop_page.h"
#include "propwright/hide_prop_page.h"
#include "propwright/lio_long_prop_page.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/lio_short_prop_page.h"
#include "propwright/nested_lio_style.h"
#include "propwright/parallax_prop_page.h"
#include "propwright/portal_prop_page.h"
#include "propwright/propwright_view.h"
#include "propwright/sound_lio_prop_page.h"
#include "propwright/switch_prop_page.h"
#include "propwright/text_prop_page.h"
#include "propwright/warp_prop_page.h"

using namespace editorui;
using namespace propwright::coord;

namespace propwright {
namespace {

using platform::testing_support::CheckedTemplate;

constexpr QSize kRecordSheet(360, 341);

// The general page of the first sheet that has the long one, as the sheet makes it.
std::unique_ptr<platform::Dialog> LongPage()
{
    for (const LioSheetSpec& sheet : LioSheetSpecs()) {
        if (std::find(sheet.pages.begin(), sheet.pages.end(), LioPageKind::kLong) != sheet.pages.end()) {
            const LioPageContext context{QStringLiteral("General"), nullptr, false, nullptr, &sheet};
            return LioPageSpecOf(LioPageKind::kLong).make(context);
        }
    }
    return nullptr;
}

TEST(PropwrightLayout, EveryTemplateFitsAtBothFonts)
{
    InstallResources(); // as the program starts: the About box shows the program's icon
    AboutDialog about;
    // The record pages as the sheets make them, so that their bindings say what each edit holds.
    platform::testing_support::MadeDialogs made;
    const std::vector<CheckedTemplate> own = {
        made.RecordPage<LioShortPropPage>(kRecordSheet),    made.Keep(LongPage(), kRecordSheet),
        made.RecordPage<DoorPropPage>(kRecordSheet),        made.RecordPage<FlagPropPage>(kRecordSheet),
        made.RecordPage<FlagTerrainPropPage>(kRecordSheet), made.RecordPage<HidePropPage>(kRecordSheet),
        made.RecordPage<ParallaxPropPage>(kRecordSheet),    made.RecordPage<PortalPropPage>(kRecordSheet),
        made.RecordPage<SoundLioPropPage>(kRecordSheet),    made.RecordPage<SwitchPropPage>(kRecordSheet),
        made.RecordPage<TextPropPage>(kRecordSheet),        made.RecordPage<WarpPropPage>(kRecordSheet),
        {NestedLioStyle().dialogTemplate, kRecordSheet},    platform::testing_support::Checked(about),
        {&CoordinateDialog::WindowTemplate(), {}},          {&CPropwrightView::kBlankPageTemplate, kRecordSheet},
    };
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
