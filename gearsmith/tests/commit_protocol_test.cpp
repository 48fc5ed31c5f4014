#include <gtest/gtest.h>

#include "editorui/kind_sheet.h"
#include "editorui/record_prop_sheet.h"
#include "gearsmith_fixture.h"
#include "library/projectile_item.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/control_text.h"
#include "platform/ui/data_exchange.h"

namespace gearsmith {
namespace {

using namespace platform::dlg;

// A projectile page with the fields that move a record in the tree: name, category and id.
constexpr int kName = 1001;
constexpr int kCategory = 1002;
constexpr int kId = 1003;
constexpr platform::ControlSpec kControls[] = {Edit(kName, "Name"), Edit(kCategory, "Category"), Edit(kId, "Id")};
constexpr platform::DialogTemplate kPageTemplate{900, "General", 360, 341, kChild, kControls};

class GeneralPage : public RecordPropPage<ProjectileItem> {
public:
    explicit GeneralPage(platform::PropertySheet* sheet) : RecordPropPage(kPageTemplate, "General", sheet, true)
    {
        Bind().Text(kName, name_).MaxChars(31);
        Bind().Text(kCategory, category_).MaxChars(23);
        Bind().Int(kId, id_).Range(0, 65535);
        TextField(name_, &ItemRecord::name, ItemRecord::kNameWidth);
        TextField(category_, &ItemRecord::category, ItemRecord::kCategoryWidth);
        Field(id_, &ItemRecord::id);
    }

private:
    std::string name_;
    std::string category_;
    int id_ = 0;
};

class ProjectileSheet : public RecordPropSheet<ProjectileItem> {
public:
    ProjectileSheet() : RecordPropSheet("Projectile") { AddRecordPage(std::make_unique<GeneralPage>(this)); }
};

class CommitProtocolTest : public GearsmithTest {
protected:
    void SetUp() override
    {
        GearsmithTest::SetUp();
        StartOnItems();
        view->Embedded().Add(&sheet);
        sheet.ShowWindow(false);
        view->Items()->SetKindSheet(6, KindSheet<ItemRecord>::Of(&sheet));
    }
    void TearDown() override
    {
        app.reset();
        GearsmithTest::TearDown();
    }

    void Select(const QStringList& path) { ASSERT_TRUE(Tree().SelectItem(Node(path))); }
    void Type(int id, const QString& text) { platform::SetControlText(FindControl(id), text); }
    QWidget* FindControl(int id)
    {
        QWidget* shown =
            Tree().GetSelectedItem() && sheet.Window()->isVisible() ? sheet.Window() : view->NestedSheet()->Window();
        return Control(shown, id);
    }

    ProjectileSheet sheet;
};

const QStringList kBlaster = {"Projectile Items", "Guns", "Blaster"};
const QStringList kMortar = {"Projectile Items", "Heavy", "Mortar"};
const QStringList kNested = {"Nested Items", "Unknown", "Extra items"};

// Leaving a record whose page fails its check: the message, the selection stays, nothing is written.
TEST_F(CommitProtocolTest, RefusedValidationKeepsTheSelection)
{
    Select(kNested);
    Type(kNestedIdEdit, "12x");
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    EXPECT_FALSE(Tree().SelectItem(Node(kBlaster)));
    EXPECT_EQ(Tree().GetSelectedItem(), Node(kNested));
    EXPECT_TRUE(view->NestedSheet()->Window()->isVisible());
    EXPECT_EQ(Set()->FindById(990)->name, "Extra items");
    EXPECT_FALSE(Doc()->IsModified());

    // Closing is refused the same way, and allowed once the field is right.
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    frame->close();
    EXPECT_FALSE(frame->IsDestroyed());
    Type(kNestedIdEdit, "990");
    Select(kBlaster);
}

// Moving away without a change marks nothing; a rename renames the node in place and keeps its
// folder sorted; the document is then modified.
TEST_F(CommitProtocolTest, OnlyAChangeIsWrittenAndRenamesTheNode)
{
    Select(kNested);
    Select(kBlaster);
    Select(kMortar);
    EXPECT_FALSE(Doc()->IsModified());

    Select(kBlaster);
    Type(kName, "Zapper");
    Select(kMortar);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Children({"Projectile Items", "Guns"}), (QStringList{"Arc Cannon", "Zapper"}));
    EXPECT_EQ(Set()->FindById(1000)->name, "Zapper");

    Doc()->SetModifiedFlag(false);
    Select(kNested);
    Type(kNestedNameEdit, "A \"quoted\" file");
    Select(kBlaster.mid(0, 2) << "Zapper");
    EXPECT_EQ(Children({"Nested Items", "Unknown"}), QStringList{"A 'quoted' file"});
    EXPECT_TRUE(Doc()->IsModified());
}

// A new category moves the node to a folder made for it; the old folder stays, empty.
TEST_F(CommitProtocolTest, NewCategoryMovesTheNodeToANewFolder)
{
    Select(kMortar);
    Type(kCategory, "Artillery");
    Select(kBlaster);
    EXPECT_EQ(Children({"Projectile Items"}), (QStringList{"Artillery", "Guns", "Heavy", "Unknown"}));
    EXPECT_EQ(Children({"Projectile Items", "Artillery"}), QStringList{"Mortar"});
    EXPECT_TRUE(Children({"Projectile Items", "Heavy"}).isEmpty());
    EXPECT_EQ(Set()->FindById(1002)->category, "Artillery");
    EXPECT_TRUE(Doc()->IsModified());

    // The moved node is the record's: selecting it loads it, a change there commits to it.
    Select({"Projectile Items", "Artillery", "Mortar"});
    Type(kCategory, "Guns");
    Select(kBlaster);
    EXPECT_EQ(Children({"Projectile Items", "Guns"}), (QStringList{"Arc Cannon", "Blaster", "Mortar"}));
    EXPECT_TRUE(Children({"Projectile Items", "Artillery"}).isEmpty());
}

// An edited id reaches the index; an id another record holds is refused before any record takes it.
TEST_F(CommitProtocolTest, EditedIdsAreIndexedAndTakenIdsRefused)
{
    Select(kBlaster);
    Type(kId, "1500");
    Select(kMortar);
    EXPECT_EQ(Set()->FindById(1000), nullptr);
    ASSERT_NE(Set()->FindById(1500), nullptr);
    EXPECT_EQ(Set()->FindById(1500)->name, "Blaster");
    Select(kBlaster);
    EXPECT_EQ(platform::ControlText(FindControl(kId)), "1500");

    Type(kId, "1001");
    Type(kName, "Renamed");
    services.messages.Expect("The id 1001 is already used by the item \"Arc Cannon\".\nPlease choose another id.");
    EXPECT_FALSE(Tree().SelectItem(Node(kMortar)));
    EXPECT_EQ(Tree().GetSelectedItem(), Node(kBlaster));
    EXPECT_EQ(Set()->FindById(1500)->name, "Blaster");
    EXPECT_EQ(Set()->FindById(1001)->name, "Arc Cannon");

    // Saving with the taken id on show says so, keeps the record and writes the file.
    services.messages.Expect("The id 1001 is already used by the item \"Arc Cannon\".\nPlease choose another id.");
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(ItemSet(itemsPath.toStdString()).FindById(1500)->name, "Blaster");
}

// Save writes what the shown sheet holds although the selection never moved.
TEST_F(CommitProtocolTest, SaveWritesTheShownSheet)
{
    Select(kBlaster);
    Type(kName, "Saved Name");
    Type(kCategory, "Moved");
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_FALSE(Doc()->IsModified());
    ItemSet written(itemsPath.toStdString());
    EXPECT_EQ(written.FindById(1000)->name, "Saved Name");
    EXPECT_EQ(written.FindById(1000)->category, "Moved");
    EXPECT_EQ(Children({"Projectile Items", "Moved"}), QStringList{"Saved Name"});
    EXPECT_EQ(Tree().GetSelectedItem(), Node({"Projectile Items", "Moved", "Saved Name"}));
}

// Inserting: a record without an id gets the lowest free one from its kind's first id and is
// selected; one whose id is taken is refused and never reaches the set or the tree.
TEST_F(CommitProtocolTest, InsertGivesFreeIdsAndRefusesTakenOnes)
{
    struct Case {
        int typeCode;
        int expectedId;
    };
    const Case cases[] = {{6, 1003}, {6, 1004}, {4, 2002}, {8, 3001}, {1, 2}, {18, 3}};
    for (const Case& c : cases) {
        auto record = ItemSet::CreateRecord(std::to_string(c.typeCode) + ",v57,0,\"New\"");
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(view->InsertItem(std::move(record)));
        ASSERT_NE(Set()->FindById(c.expectedId), nullptr) << c.typeCode;
        EXPECT_EQ(view->Items()->SelectedRecord(), Set()->FindById(c.expectedId));
    }
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Set()->FindById(3)->category, "Unknown");

    const int count = Set()->Count();
    services.messages.Expect("The id 1001 is already used by the item \"Arc Cannon\".\nPlease choose another id.");
    EXPECT_FALSE(view->InsertItem(ItemSet::CreateRecord("6,v57,1001,\"Twin\"")));
    EXPECT_EQ(Set()->Count(), count);
    EXPECT_EQ(Set()->FindById(1001)->name, "Arc Cannon");
    EXPECT_TRUE(Node({"Projectile Items", "Unknown", "Twin"}) == nullptr);
}

} // namespace
} // namespace gearsmith
