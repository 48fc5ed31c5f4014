// Every modal dialog and wizard of Motorloft opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "editorui/testing/record_dialog_rows.h"
#include "motorloft/produce_prop_page.h"
#include "motorloft/tests/motorloft_fixture.h"
#include "motorloft/vehicle_tree.h"
#include "platform/testing/dialog_rooms.h"
#include "vehicles/computer_vehicle.h"

namespace motorloft {
namespace {

using platform::testing_support::ClickButton;
using platform::testing_support::ClickMenuItem;
using platform::testing_support::OpenedDialog;

class MotorloftDialogRooms : public MotorloftTest {};

// The rows only store how to open each dialog; nothing opens until ExpectDialogsWithinRooms gets
// the list. The editor therefore has to be running first, since the actions use its frame, tree
// and view.
TEST_F(MotorloftDialogRooms, EveryDialogAndWizardOpensWithinTheRoom)
{
    // extras.veh is not opened at the start; it is the file the import row chooses.
    CopySamples({QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.rpg"), QStringLiteral("extras.veh"),
                 QStringLiteral("kestrion.veh")});
    ASSERT_TRUE(StartOnSample(QStringLiteral("kestrion.veh")));
    const QString edit = QStringLiteral("Edit");
    // The rows common to record editors come first, and Motorloft's own are appended to them.
    std::vector<OpenedDialog> rows =
        editorui::testing::RecordEditorRows(*frame, QStringLiteral("Vehicle"), QStringLiteral("Motorloft"));
    rows.push_back({QStringLiteral("Find"), [=, this] { ClickMenuItem(*frame, {edit, QStringLiteral("Find...")}); }});
    rows.push_back({QStringLiteral("Import Vehicles"), [this] {
                        // The answer is set up before the click, because the menu command asks for
                        // a file while the click is still being handled.
                        services.fileDialogs.ExpectOpen(dir.filePath(QStringLiteral("extras.veh")));
                        ClickMenuItem(*frame, {QStringLiteral("File"), QStringLiteral("Import Vehicles...")});
                    }});
    rows.push_back({QStringLiteral("a computer's skill logic"), [this] {
                        // The button is looked up when the row runs, not when it is added. The
                        // type code leads to a computer vehicle, the kind that has production
                        // entries and so a skill logic to edit.
                        ClickButton(editorui::testing::PageButton(Tree(), view->Vehicles()->Entries(), *view,
                                                                  vehicles::ComputerVehicle::kTypeCode,
                                                                  ProducePropPage::kEditSkillLogicButton));
                    }});
    platform::testing_support::ExpectDialogsWithinRooms("motorloft", rows);
}

} // namespace
} // namespace motorloft
