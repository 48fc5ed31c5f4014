/*
 * Walks the item tree through folder, category and item, selecting each item and checking its
 * sheet against the very record it was loaded from. Posted work runs after each selection and page
 * change, before the sheet is read. The file's bytes are taken before the walk and compared again
 * after a save.
 */
#include <gtest/gtest.h>

#include "companion_lines.h"
#include "item_page_fixture.h"
#include "platform/ui/services/command_ids.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

class KindSheetsTest : public ItemPageTest {};

// Every item of the fixture, each page of its full sheet shown and read, compares unchanged, and
// the file saved after that is the file read.
TEST_F(KindSheetsTest, EveryKindComparesUnchangedWithEveryPageShown)
{
    StartOnItems();
    WriteFile("items.rpg", SkillLines(0, 3));
    WriteFile("items.veh", VehicleLine('4'));
    const QByteArray before = ReadFile(itemsPath);
    int kinds = 0;
    for (const QString& folder : Children({})) {
        for (const QString& category : Children({folder})) {
            for (const QString& item : Children({folder, category})) {
                const QStringList path{folder, category, item};
                SCOPED_TRACE(path.join('/').toStdString());
                ASSERT_TRUE(Tree().SelectItem(Node(path)));
                RunPosted();
                ItemRecord* selected = view->Items()->SelectedRecord();
                ItemPropSheet* shown = selected ? view->ItemSheet(selected->TypeCode()) : nullptr;
                // An item without a record or a sheet of this type is skipped and not counted.
                if (!shown) {
                    continue;
                }
                ++kinds;
                EXPECT_EQ(shown->GetPageCount(), int(shown->Spec().pages.size()));
                for (int i = 0; i < shown->GetPageCount(); ++i) {
                    shown->SetActivePage(i);
                    RunPosted();
                    // Both stores run after each page is shown, so a page that alters a value on
                    // display fails at its own index.
                    EXPECT_EQ(shown->StoreRecord(*selected, kStoreValidate), 1) << i;
                    EXPECT_EQ(shown->StoreRecord(*selected, kStoreCompare), 0) << i;
                }
            }
        }
    }
    // Counts items checked, not distinct kinds; without it, a walk that skipped everything would
    // pass.
    EXPECT_EQ(kinds, 15);
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(ReadFile(itemsPath), before);
}

} // namespace

} // namespace gearsmith
