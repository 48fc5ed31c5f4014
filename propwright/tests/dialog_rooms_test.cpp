// Every modal dialog and wizard of Propwright opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "editorui/testing/record_dialog_rows.h"
#include "platform/testing/dialog_rooms.h"
#include "propwright/records/switch_lio.h"
#include "propwright/switch_prop_page.h"
#include "propwright/tests/propwright_fixture.h"

namespace propwright {
namespace {

using platform::testing_support::ClickButton;
using platform::testing_support::OpenedDialog;

class PropwrightDialogRooms : public PropwrightTest {};

TEST_F(PropwrightDialogRooms, EveryDialogAndWizardOpensWithinTheRoom)
{
    // The rows are gathered from the running frame, so the program has to be started first.
    StartOnSample();
    std::vector<OpenedDialog> rows =
        editorui::testing::RecordEditorRows(*frame, QStringLiteral("Lio"), QStringLiteral("Propwright"));
    // The skill logic dialog opens from a button on a switch's page, so it gets a row of its own.
    // The lambda runs when the row is opened, and only then looks up the tree, the entries and the
    // button.
    rows.push_back({QStringLiteral("a switch's skill logic"), [this] {
                        ClickButton(editorui::testing::PageButton(Tree(), view->Objects()->Entries(), *view,
                                                                  records::SwitchLio::kTypeCode,
                                                                  SwitchPropPage::kEditLogicButton));
                    }});
    platform::testing_support::ExpectDialogsWithinRooms("propwright", rows);
}

} // namespace
} // namespace propwright
