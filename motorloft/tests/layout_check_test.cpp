// Every page and dialog of Motorloft, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/blank_prop_page.h"
#include "motorloft/vehicle_kind.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/graphic_slots.h"
#include "editorui/skill_logic_dialog.h"
#include "motorloft/armor_prop_page.h"
#include "motorloft/car_prop_page.h"
#include "motorloft/comp_prop_page.h"
#include "motorloft/dep_prop_page.h"
#include "motorloft/main_frame.h"
#include "motorloft/motorloft_app.h"
#include "motorloft/nested_vehicle_style.h"
#include "motorloft/produce_prop_page.h"
#include "motorloft/soccer_prop_page.h"
#include "motorloft/tick_mark_prop_page.h"
#include "motorloft/vehicle_prop_sheet.h"
#include "motorloft/vehicle_sheet_table.h"
#include "motorloft/v_item_gen2_prop_page.h"
#include "motorloft/v_item_gen3_prop_page.h"
#include "motorloft/v_item_gen4_prop_page.h"
#include "motorloft/v_item_gen_prop_page.h"
#include "motorloft/motorloft_resources.h"
#include "editorui/testing/record_view_pages.h"
#include "platform/testing/layout_check.h"
#include "motorloft/tests/motorloft_fixture.h"
#include "vehicles/car_vehicle.h"

using namespace editorui;

namespace motorloft {
namespace {

using platform::testing_support::CheckedTemplate;

constexpr QSize kRecordSheet(360, 341);

TEST(MotorloftLayout, EveryTemplateFitsAtBothFonts)
{
    InstallResources(); // as the program starts: the About box shows the program's icon
    // The record pages as the sheets make them, so that their bindings say what each edit holds.
    platform::testing_support::MadeDialogs made;
    std::vector<CheckedTemplate> own = {
        made.Make<VItemGenPropPage>(kRecordSheet, QString(), nullptr, false, nullptr, false),
        made.RecordPage<VItemGen2PropPage>(kRecordSheet),
        made.RecordPage<VItemGen3PropPage>(kRecordSheet),
        made.RecordPage<VItemGen4PropPage>(kRecordSheet),
        made.RecordPage<ArmorPropPage>(kRecordSheet),
        made.RecordPage<CarPropPage>(kRecordSheet),
        made.RecordPage<CompPropPage>(kRecordSheet),
        made.RecordPage<DepPropPage>(kRecordSheet),
        made.RecordPage<ProducePropPage>(kRecordSheet),
        made.RecordPage<SoccerPropPage>(kRecordSheet),
        made.RecordPage<TickMarkPropPage>(kRecordSheet),
        made.Make<NestedVehiclePage>(kRecordSheet, NestedVehicleStyle(), nullptr, true),
        {&CMotorloftApp::AboutTemplate(), {}},
    };
    for (const platform::DialogTemplate* dialog : CMainFrame::Dialogs()) {
        own.push_back({dialog, {}});
    }
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/motorloft"), int(own.size()))
        << "a template of Motorloft is missing from this list";

    // With the kit's that Motorloft shows, the graphics and sounds pages as a car's sheet makes them.
    BlobDirDialog blobDir;
    std::vector<CheckedTemplate> all = own;
    const VehiclePageContext car{QStringLiteral("Graphics"), nullptr, false, nullptr,
                                 FindVehicleSheetSpec(vehicles::CarVehicle::kTypeCode)};
    all.push_back(made.Keep(VehiclePageSpecOf(VehiclePageKind::kGraphics).make(car), kRecordSheet));
    all.push_back(made.Keep(VehiclePageSpecOf(VehiclePageKind::kSounds).make(car), kRecordSheet));
    all.insert(all.end(),
               {{&BlankPropPage::kTemplate, kRecordSheet},
                {SkillLogicVariant::Motorloft().dialog, {}},
                platform::testing_support::Checked(blobDir)});
    platform::testing_support::ExpectLayoutsFit(
        "motorloft", editorui::testing::InRecordView(all, kRecordSheet, editorui::testing::TopFolders(VehicleKinds())));
}

// The main window as it starts on the samples, the first record's sheet shown, holds the page
// whole at both fonts.
class MotorloftMainWindowLayout : public MotorloftTest {};

TEST_F(MotorloftMainWindowLayout, MainWindowHoldsItsPageAtBothFonts)
{
    ExpectMainWindowFitsOnSamples("motorloft", QStringLiteral("kestrion.veh"),
                                  {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.rpg")});
}

// A name at its limit, 39 letters, shows whole in the first vehicle's field wherever a screen 1024
// logical pixels wide leaves the window its room: the tree gives the page the room.
TEST_F(MotorloftMainWindowLayout, TheNameShowsWholeInTheLeastRoom)
{
    ExpectNameWholeOnSamples(QStringLiteral("kestrion.veh"),
                             {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.rpg")},
                             {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down}, VItemGenPropPage::kNameEdit);
}

// On each screen and font of the table, started on the samples, the tree keeps its names whole
// where the screen allows, and the window is no wider than the tree and the pages need.
TEST_F(MotorloftMainWindowLayout, TheTreeKeepsItsNamesOnEveryScreenAndFont)
{
    ExpectTheTreeKeepsItsNamesOnSamples(QStringLiteral("kestrion.veh"),
                                        {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.rpg")});
}

} // namespace
} // namespace motorloft
