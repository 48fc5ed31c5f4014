/*
 * Checks the item id pane against an item file written beside the configuration. Selecting
 * "Player" leaves the key and makes the pane store its value, so each check of the stored text
 * follows that step.
 */
#include <gtest/gtest.h>

#include "library/item_set.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/services/file_path.h"
#include "samples/content/sample_records.h"
#include "tuneloft/id_pane.h"
#include "tuneloft/tests/tuneloft_fixture.h"

using namespace library;
using namespace samples;

namespace tuneloft {
namespace {

using IdPaneTest = TuneloftTest;

TEST_F(IdPaneTest, TheItemFileBesideTheConfigurationIsListedAndAMissingIdIsKept)
{
    ItemSet items;
    FillSampleItems(items);
    const QString itemPath = Path(QStringLiteral("kestrion.itm"));
    ASSERT_TRUE(items.WriteFile(platform::ToFilePath(itemPath)));
    Start();
    // Set before the key is selected, so that the pane loads an id the item file lacks.
    Model().SetString("Player", "StartItem", "999");
    Select("Player", "StartItem");
    auto* pane = dynamic_cast<IdPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->ItemText(1008), "Item Id's from " + itemPath);
    auto* combo = pane->ItemAs<platform::ComboBox>(1007);
    EXPECT_EQ(combo->currentText(), "* 00999 Missing from current item file.");
    // The placeholder row yields no id, and leaving the pane then keeps "999" with the document
    // unmodified.
    EXPECT_FALSE(pane->SelectedId());
    Select("Player");
    EXPECT_EQ(Stored("Player", "StartItem"), "999");
    EXPECT_FALSE(Doc()->IsModified());

    // A row chosen stores its record's id.
    Select("Player", "StartItem");
    // combo still comes from the first selection, so this relies on the pane's controls outliving
    // the move to "Player" and back.
    combo->SetCurSel(combo->FindStringExact(-1, QStringLiteral("* None selected")));
    Select("Player");
    EXPECT_EQ(Stored("Player", "StartItem"), "0");
    EXPECT_TRUE(Doc()->IsModified());
}

} // namespace
} // namespace tuneloft
