// Every modal dialog and wizard of Propwright opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "editorui/testing/page_button.h"
#include "platform/testing/dialog_rooms.h"
#include "propwright/records/switch_lio.h"
#include "propwright/switch_prop_page.h"
#include "propwright/tests/propwright_fixture.h"

namespace propwright {
namespace {

using platform::testing_support::ClickButton;
using platform::testing_support::ClickMenuItem;
using platform::testing_support::OpenedDialog;

class PropwrightDialogRooms : public PropwrightTest {};

TEST_F(PropwrightDialogRooms, EveryDialogAndWizardOpensWithinTheRoom)
{
    StartOnSample();
    std::vector<OpenedDialog> rows = platform::testing_support::MenuRows(*frame, QStringLiteral("Lio"));
    rows.push_back(
        {QStringLiteral("Change Current Blob Directory"), [this] {
             ClickMenuItem(*frame, {QStringLiteral("Edit"), QStringLiteral("Change Current Blob Directory...")});
         }});
    rows.push_back({QStringLiteral("About"), [this] {
                        ClickMenuItem(*frame, {QStringLiteral("Help"), QStringLiteral("About Propwright...")});
                    }});
    rows.push_back({QStringLiteral("a switch's skill logic"), [this] {
                        ClickButton(editorui::testing::PageButton(Tree(), view->Objects()->Entries(), *view,
                                                                  records::SwitchLio::kTypeCode,
                                                                  SwitchPropPage::kEditLogicButton));
                    }});
    platform::testing_support::ExpectDialogsWithinRooms("propwright", rows);
}

} // namespace
} // namespace propwright
