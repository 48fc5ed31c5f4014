// The Item menu's Add wizards, Copy, Cut and Paste, and Find with Find Again over the items
// fixture.
#include <QPushButton>
#include <QRadioButton>
#include <climits>

#include "editorui/find_record_dialog.h"
#include "editorui/record_commands.h"
#include "editorui/testing/wizard_walk.h"

#include "gearsmith/item_prop_page.h"
#include "gearsmith/item_prop_sheet.h"
#include "library/ammo_item.h"
#include "gearsmith/nested_item_style.h"
#include "gearsmith/use_item_prop_page.h"
#include "gearsmith/tests/gearsmith_fixture.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/sheet_window.h"

using namespace library;
using namespace editorui;

namespace gearsmith {
namespace {

namespace cmd = platform::cmd;

class ItemCommandsTest : public GearsmithTest {
protected:
    const ItemRecord* Named(const std::string& name) const { return Set()->FindByName(name); }
    void Select(const QStringList& path) { ASSERT_TRUE(Tree().SelectItem(Node(path))); }
    QString SelectedText() const
    {
        platform::TreeItem* node = Tree().GetSelectedItem();
        return node ? Tree().GetItemText(node) : QString();
    }
    // Runs Find Item with the text, by id or by name.
    void RunFind(const QString& text, bool byId)
    {
        services.modal.Expect("Find item", [&](QDialog& d) {
            platform::SetControlText(platform::FindControl(&d, FindRecordDialog::kTextEdit), text);
            int radio = byId ? FindRecordDialog::kById : FindRecordDialog::kByName;
            qobject_cast<QRadioButton*>(platform::FindControl(&d, radio))->setChecked(true);
            qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
        });
        ASSERT_TRUE(frame->SendCommand(cmd::kEditFind));
    }
};

// Walks the wizard to its last page, typing `name` into the first name field met (a sheet
// whose name page is not built yet: a number into its ammo-per-shot field), and ends it with
// Finish; with `cancel`, Cancel on the first page.
void WorkWizard(QDialog& d, const QString& name, bool cancel)
{
    WalkWizard(d, name, cancel, {ItemPropPage::kNameEdit, kNestedNameEdit}, {{UseItemPropPage::kAmmoPerShotEdit, "7"}});
}

// Each Add command: Cancel and Finish at the defaults add nothing; Finish with a name adds the
// record under the first free id of its kind, selected, and marks the file modified.
TEST_F(ItemCommandsTest, AddWizards)
{
    struct Case {
        int command;
        const char* caption;
        int typeCode;
        int newId;
    };
    const Case cases[] = {
        {kAddMultiItem, "Add Cash", 1, 2},
        {kAddAmmo, "Add Ammo", 4, 2002},
        {kAddProjectile, "Add Projectile", 6, 1003},
        {kAddVehicleMaker, "Add Vehicle Maker Item", 7, 2},
        {kAddMultiUse, "Add Multi Use Item", 8, 3001},
        {kAddRepair, "Add Repair Item", 11, 2},
        {kAddControl, "Add Control Item", 12, 2},
        {kAddUtility, "Add Utility Item", 13, 2},
        {kAddItemMaker, "Add Item Maker", 14, 2},
        {kAddUpgrade, "Add Upgrade Item", 15, 2},
        {kAddSkillItem, "Add Skill Item", 16, 2},
        {kAddWarp, "Add Warp Item", 17, 2},
        {kAddNested, "Add Nested Item", 18, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        WriteCompanions(dir.filePath(QStringLiteral("items.itm")));
        StartOnItems();
        const ItemRecord* added =
            RunAddCommand(services, *frame, *Set(), *Doc(), c.command, c.caption, c.newId, WorkWizard, "Wizard Item");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(int(added->TypeCode()), c.typeCode);
        if (c.typeCode != 7) {
            EXPECT_EQ(added->name, "Wizard Item");
        }
        EXPECT_EQ(SelectedText(), QString::fromStdString(added->name));
        if (c.typeCode == 7) {
            EXPECT_EQ(added->category, "Unknown");
        }
    }
}

// Add Upgrade needs two records; every Add and Paste stop at the set's capacity.
TEST_F(ItemCommandsTest, AddAndPasteFollowTheRecordCount)
{
    ASSERT_TRUE(Start({"-b:" + blobs}));
    EXPECT_TRUE(frame->UpdateCommand(kAddAmmo).Enabled());
    EXPECT_FALSE(frame->UpdateCommand(kAddUpgrade).Enabled());
    for (int id = 1; id <= 2; ++id) {
        auto ammo = std::make_unique<AmmoItem>();
        ammo->id = id;
        ammo->name = "Ammo " + std::to_string(id);
        ASSERT_TRUE(view->InsertRecord(std::move(ammo)));
    }
    EXPECT_TRUE(frame->UpdateCommand(kAddUpgrade).Enabled());
    frame->SendCommand(cmd::kEditCopy);
    EXPECT_TRUE(frame->UpdateCommand(cmd::kEditPaste).Enabled());
    for (int id = 3; id <= ItemSet::kCapacity; ++id) {
        auto ammo = std::make_unique<AmmoItem>();
        ammo->id = id;
        ASSERT_EQ(Set()->Add(std::move(ammo)), RecordAddResult::kAdded);
    }
    for (int command : {kAddAmmo, kAddUpgrade, kAddNested, int(cmd::kEditPaste)}) {
        EXPECT_FALSE(frame->UpdateCommand(command).Enabled()) << command;
    }
}

// Copy, then Paste twice: "<name> Copy (1)" and "(2)" with new ids of the kind; a renamed
// "(1)" frees its name again. Copy and Paste leave the source as it was.
TEST_F(ItemCommandsTest, CopyAndPaste)
{
    StartOnItems();
    Select({"Projectile Items", "Guns", "Blaster"});
    EXPECT_FALSE(frame->UpdateCommand(cmd::kEditPaste).Enabled());
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCopy));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(frame->UpdateCommand(cmd::kEditPaste).Enabled());
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    ASSERT_NE(Named("Blaster Copy (1)"), nullptr);
    ASSERT_NE(Named("Blaster Copy (2)"), nullptr);
    EXPECT_EQ(Named("Blaster Copy (1)")->id, 1003);
    EXPECT_EQ(Named("Blaster Copy (2)")->id, 1004);
    EXPECT_EQ(Named("Blaster Copy (2)")->category, "Guns");
    EXPECT_EQ(SelectedText(), "Blaster Copy (2)");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Named("Blaster")->id, 1000);

    Set()->FindById(1003)->name = "Renamed";
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    EXPECT_EQ(Set()->FindById(1005)->name, "Blaster Copy (1)");

    // Another letter case is another name.
    Set()->FindById(1005)->name = "blaster copy (1)";
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    EXPECT_EQ(Set()->FindById(1006)->name, "Blaster Copy (1)");
}

// A name too long for " Copy (n)" loses the end of its base, never of the ending.
TEST_F(ItemCommandsTest, PasteNamesFitTheNameField)
{
    struct Case {
        std::string name;
        std::string pasted;
    };
    const Case cases[] = {
        {std::string(31, 'x'), std::string(22, 'x') + " Copy (1)"},
        {std::string(22, 'y'), std::string(22, 'y') + " Copy (1)"},
        {std::string(23, 'z'), std::string(22, 'z') + " Copy (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOnItems();
        Select({"Projectile Items", "Guns", "Blaster"});
        Set()->FindById(1000)->name = c.name;
        ASSERT_TRUE(frame->SendCommand(cmd::kEditCopy));
        ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
        ASSERT_NE(Set()->FindById(1003), nullptr);
        EXPECT_EQ(Set()->FindById(1003)->name, c.pasted);
    }
}

// Cut commits the page first, removes record and node and enables Paste, which brings the
// record back as "<name> Copy (1)"; a page that refuses its value stops the Cut.
TEST_F(ItemCommandsTest, Cut)
{
    StartOnItems();
    Select({"Ammo Items", "Guns", "Blaster Cells"});
    ItemPropSheet* sheet = view->ItemSheet(4);
    ItemPage* general = sheet->Page(ItemPageKind::kGeneral);
    ASSERT_NE(general, nullptr);
    platform::SetControlText(general->Item(ItemPropPage::kBuyPriceEdit), "77");
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCut));
    EXPECT_EQ(Set()->FindById(2000), nullptr);
    EXPECT_EQ(Node({"Ammo Items", "Guns", "Blaster Cells"}), nullptr);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(frame->UpdateCommand(cmd::kEditPaste).Enabled());
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    const ItemRecord* back = Named("Blaster Cells Copy (1)");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id, 2000);
    EXPECT_EQ(back->buyPrice, 77);

    // A malformed number: the page's message, nothing is cut.
    Select({"Ammo Items", "guns", "Shells"});
    platform::SetControlText(general->Item(ItemPropPage::kBuyPriceEdit), "abc");
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCut));
    EXPECT_NE(Set()->FindById(2001), nullptr);
    EXPECT_EQ(Named("Blaster Cells Copy (1)")->id, 2000);
    EXPECT_EQ(view->Commands()->ClipboardRecord()->name, "Blaster Cells");
}

// New and open empty the clipboard and the find memory.
TEST_F(ItemCommandsTest, NewEmptiesClipboardAndFindMemory)
{
    StartOnItems();
    Select({"Projectile Items", "Guns", "Blaster"});
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCopy));
    view->Commands()->FindByName("Bl");
    EXPECT_TRUE(frame->UpdateCommand(kFindAgain).Enabled());
    ASSERT_TRUE(frame->SendCommand(cmd::kFileNew));
    EXPECT_FALSE(frame->UpdateCommand(cmd::kEditPaste).Enabled());
    EXPECT_FALSE(frame->UpdateCommand(kFindAgain).Enabled());
}

// A name prefix in any letter case walks its matches in array order with Find Again, reports
// the end of the file, then starts over.
TEST_F(ItemCommandsTest, FindByNameAndAgain)
{
    StartOnItems();
    EXPECT_FALSE(frame->UpdateCommand(kFindAgain).Enabled());
    RunFind("bLA", false);
    EXPECT_EQ(SelectedText(), "Blaster");
    ASSERT_TRUE(frame->UpdateCommand(kFindAgain).Enabled());
    ASSERT_TRUE(frame->SendCommand(kFindAgain));
    EXPECT_EQ(SelectedText(), "Blaster Cells");
    services.messages.Expect("Reached the end of the file.");
    ASSERT_TRUE(frame->SendCommand(kFindAgain));
    EXPECT_EQ(SelectedText(), "Blaster Cells");
    ASSERT_TRUE(frame->SendCommand(kFindAgain));
    EXPECT_EQ(SelectedText(), "Blaster");

    // Only the beginning of a name counts; a failed search leaves Find Again nothing to continue.
    services.messages.Expect("No matching item found");
    RunFind("aster", false);
    EXPECT_EQ(SelectedText(), "Blaster");
    EXPECT_FALSE(frame->UpdateCommand(kFindAgain).Enabled());
}

// Ctrl+F and Ctrl+G typed into the window, after the dialog left the activation elsewhere.
TEST_F(ItemCommandsTest, FindAndFindAgainFromTheKeys)
{
    StartOnItems();
    ShowActive(*frame);
    services.modal.Expect("Find item", [&](QDialog& d) {
        platform::SetControlText(platform::FindControl(&d, FindRecordDialog::kTextEdit), QStringLiteral("bLA"));
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
        LoseActivation();
    });
    TypeKey(frame, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(SelectedText(), "Blaster");
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    TypeKey(frame, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(SelectedText(), "Blaster Cells");
}

// By id: the leading number of the text; Find Again after a hit reports the end, then finds the
// same record again. A text without a number looks for id 0.
TEST_F(ItemCommandsTest, FindByIdAndAgain)
{
    StartOnItems();
    RunFind(" 2001abc", true);
    EXPECT_EQ(SelectedText(), "Shells");
    services.messages.Expect("Reached the end of the file.");
    ASSERT_TRUE(frame->SendCommand(kFindAgain));
    ASSERT_TRUE(frame->SendCommand(kFindAgain));
    EXPECT_EQ(SelectedText(), "Shells");

    for (const char* text : {"777", "abc", "99999999999999"}) {
        SCOPED_TRACE(text);
        services.messages.Expect("No matching item found");
        RunFind(text, true);
        EXPECT_EQ(SelectedText(), "Shells");
        EXPECT_FALSE(frame->UpdateCommand(kFindAgain).Enabled());
    }
}

TEST(LeadingNumberTest, ReadsTheNumberAtTheStartSaturating)
{
    const std::pair<const char*, int> cases[] = {
        {"12abc", 12},
        {"  -40", -40},
        {"+7", 7},
        {"", 0},
        {"x12", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"- 5", 0},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(LeadingNumber(QString::fromUtf8(text)), number) << text;
    }
}

} // namespace
} // namespace gearsmith
