// Every modal dialog and wizard of Gearsmith opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "editorui/testing/record_dialog_rows.h"
#include "gearsmith/item_prop_page.h"
#include "gearsmith/item_tree.h"
#include "gearsmith/tests/gearsmith_fixture.h"
#include "platform/testing/dialog_rooms.h"

namespace gearsmith {
namespace {

using platform::testing_support::ClickButton;
using platform::testing_support::ClickMenuItem;
using platform::testing_support::OpenedDialog;

class GearsmithDialogRooms : public GearsmithTest {};

TEST_F(GearsmithDialogRooms, EveryDialogAndWizardOpensWithinTheRoom)
{
    // The samples have to be in dir before the start, which opens kestrion.itm. extras.itm is
    // there for the Import Items row alone.
    CopySamples({QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh"), QStringLiteral("extras.itm"),
                 QStringLiteral("kestrion.itm")});
    ASSERT_TRUE(StartOnSample(QStringLiteral("kestrion.itm")));
    const QString edit = QStringLiteral("Edit");
    // Each row pairs a name with a callback that opens one dialog. The rows from editorui come
    // first and Gearsmith's own are added behind them; none of the callbacks added here runs while
    // the list is built.
    std::vector<OpenedDialog> rows =
        editorui::testing::RecordEditorRows(*frame, QStringLiteral("Item"), QStringLiteral("Gearsmith"));
    rows.push_back({QStringLiteral("Find Item"), [=, this] {
                        ClickMenuItem(*frame, {edit, QStringLiteral("Find Item...")});
                    }});
    rows.push_back({QStringLiteral("Import Items"), [this] {
                        // The file to pick is queued before the click, because the command asks
                        // for it while the click is being handled.
                        services.fileDialogs.ExpectOpen(dir.filePath(QStringLiteral("extras.itm")));
                        ClickMenuItem(*frame, {QStringLiteral("File"), QStringLiteral("Import Items...")});
                    }});
    rows.push_back({QStringLiteral("an item's skill logic"), [this] {
                        // Tree and view are read when the row runs, not when it is added, so the
                        // button is looked up on the window as it stands then.
                        ClickButton(editorui::testing::PageButton(Tree(), view->Items()->Entries(), *view, -1,
                                                                  ItemPropPage::kEditSkillLogicButton));
                    }});
    platform::testing_support::ExpectDialogsWithinRooms("gearsmith", rows);
}

} // namespace
} // namespace gearsmith
