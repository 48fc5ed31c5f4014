/*
 * Checks how edits in a property sheet reach the item records and the tree that lists them. A
 * small sheet made here takes the place of the projectile sheet in the running view; the tests
 * type into it, select another node to commit the change, and then look at the tree and the record
 * set. GearsmithProtocol hands the same program's ids, names and calls to a shared typed test
 * suite, which runs on the plain fixture without this sheet.
 */
#include <gtest/gtest.h>

#include "editorui/kind_sheet.h"
#include "editorui/record_prop_sheet.h"
#include "editorui/testing/record_program_protocol.h"
#include "gearsmith_fixture.h"
#include "library/projectile_item.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/services/file_path.h"

using namespace library;
using namespace editorui;

namespace gearsmith {
namespace {

using namespace platform::dlg;

// A projectile page with the fields that move a record in the tree: name, category and id.
constexpr int kName = 1001;
constexpr int kCategory = 1002;
constexpr int kId = 1003;
constexpr platform::ControlSpec kControls[] = {Edit(kName, "Name"), Edit(kCategory, "Category"), Edit(kId, "Id")};
constexpr platform::DialogTemplate kPageTemplate{900, "General", 360, 341, kChild, kControls};

// Gives the tests a page with three edits, each bound to a member and that member to a record
// field, so the commit runs through the same RecordPropPage base as a real page.
class GeneralPage : public RecordPropPage<ProjectileItem> {
public:
    explicit GeneralPage(platform::PropertySheet* sheet) : RecordPropPage(kPageTemplate, "General", sheet, true)
    {
        Bind().Text(kName, name_).MaxChars(31);
        Bind().Text(kCategory, category_).MaxChars(23);
        // The upper bound is the largest unsigned 16-bit number; an id outside the range fails the
        // edit's check.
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
    // The page is added in the body, when the base sheet is already built, because it takes the
    // sheet's pointer.
    ProjectileSheet() : RecordPropSheet("Projectile") { AddRecordPage(std::make_unique<GeneralPage>(this)); }
};

class CommitProtocolTest : public GearsmithTest {
protected:
    void SetUp() override
    {
        // The view exists only after StartOnItems, so the sheet can join it no earlier. It is
        // hidden until a selection calls for it.
        GearsmithTest::SetUp();
        StartOnItems();
        view->Embedded().Add(&sheet);
        sheet.ShowWindow(false);
        // From here on, selecting a projectile item shows this sheet, which is what lets the tests
        // type into kCategory.
        view->Items()->SetKindSheet(6, KindSheet<ItemRecord>::Of(&sheet));
    }
    void TearDown() override
    {
        // The view was given the address of sheet, a member of this class, which is destroyed
        // before the inherited members. Releasing app first ends the program while the sheet still
        // exists.
        app.reset();
        GearsmithTest::TearDown();
    }

    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on, so a wrong path
    // can cause later failures as well.
    void Select(const QStringList& path) { ASSERT_TRUE(Tree().SelectItem(Node(path))); }
    void Type(int id, const QString& text) { platform::SetControlText(FindControl(id), text); }
    QWidget* FindControl(int id)
    {
        // Two sheets can be on show. This one is searched if a node is selected and its window is
        // visible, otherwise the nested item sheet, so the same id may lead to different controls
        // after a selection.
        QWidget* shown =
            Tree().GetSelectedItem() && sheet.Window()->isVisible() ? sheet.Window() : view->NestedSheet()->Window();
        return Control(shown, id);
    }

    ProjectileSheet sheet;
};

// A path names the kind's folder, then the category, then the item. The middle part goes stale
// once a test changes the category.
const QStringList kMortar = {"Projectile Items", "Heavy", "Mortar"};
const QStringList kNested = {"Nested Items", "Unknown", "Extra items"};

// A new category moves the node to a folder made for it; the old folder stays, empty.
TEST_F(CommitProtocolTest, NewCategoryMovesTheNodeToANewFolder)
{
    Select(kMortar);
    Type(kCategory, "Artillery");
    // Leaving the node is what commits the typed category.
    Select(kBlaster);
    // "Artillery" stands before "Guns" although it was made last: the folders are in alphabetical
    // order.
    EXPECT_EQ(Children({"Projectile Items"}), (QStringList{"Artillery", "Guns", "Heavy", "Unknown"}));
    EXPECT_EQ(Children({"Projectile Items", "Artillery"}), QStringList{"Mortar"});
    EXPECT_TRUE(Children({"Projectile Items", "Heavy"}).isEmpty());
    EXPECT_EQ(Set()->FindById(1002)->category, "Artillery");
    EXPECT_TRUE(Doc()->IsModified());

    // The moved node is the record's: selecting it loads it, a change there commits to it.
    Select({"Projectile Items", "Artillery", "Mortar"});
    // This time the folder already exists, so the node has to join the items there, in its place
    // by name.
    Type(kCategory, "Guns");
    Select(kBlaster);
    EXPECT_EQ(Children({"Projectile Items", "Guns"}), (QStringList{"Arc Cannon", "Blaster", "Mortar"}));
    EXPECT_TRUE(Children({"Projectile Items", "Artillery"}).isEmpty());
}

// Answers the shared suite's questions for this program: which types to use, which ids are free or
// taken, and how to reach the tree and the nested sheet.
struct GearsmithProtocol {
    using Fixture = GearsmithTest;
    using Record = ItemRecord;
    using Kind = ProjectileItem;
    static constexpr int kTypeCode = ProjectileItem::kTypeCode;
    static constexpr int kFirstId = 1000;
    // Belongs to "Arc Cannon", so it must agree with TakenName, TakenIdMessage and TakenLine
    // below.
    static constexpr int kTakenId = 1001;
    static constexpr int kNestedId = 990;
    static constexpr int kNestedIdEdit = gearsmith::kNestedIdEdit;
    static constexpr int kNestedNameEdit = gearsmith::kNestedNameEdit;
    static constexpr int kNestedLastId = ItemSet::kMaxId;
    static constexpr int kAddNested = gearsmith::kAddNested;
    static constexpr int kFreeId = 77;

    static void Start(GearsmithTest& test) { test.StartOnItems(); }
    static ItemTree& Host(CGearsmithView& view) { return *view.Items(); }
    static NestedItemSheet* NestedSheet(CGearsmithView& view) { return view.NestedSheet(); }
    static QStringList First() { return kBlaster; }
    static QStringList Second() { return kMortar; }
    static QStringList Nested() { return kNested; }
    static QStringList SiblingsAfterZapper() { return {"Arc Cannon", "Zapper"}; }
    static QString AddNestedCaption() { return QStringLiteral("Add Nested Item"); }
    static QString TakenName() { return QStringLiteral("Arc Cannon"); }
    static QString TakenIdMessage()
    {
        return QStringLiteral("The id 1001 is already used by the item \"Arc Cannon\".\nPlease choose another id.");
    }
    static bool Insert(CGearsmithView& view, const std::string& line)
    {
        return view.InsertRecord(ItemSet::CreateRecord(line));
    }
    // Pairs an item line with the id its record should get; the lines themselves carry id 0. The
    // order counts: Mortar holds 1002, so the first projectile gets 1003 and the same line a
    // second time 1004.
    static std::vector<std::pair<std::string, int>> InsertCases()
    {
        return {{"6,v57,0,\"New\"", 1003}, {"6,v57,0,\"New\"", 1004}, {"4,v57,0,\"New\"", 2002},
                {"8,v57,0,\"New\"", 3001}, {"1,v57,0,\"New\"", 2},    {"18,v57,0,\"New\"", 3}};
    }
    static std::string TakenLine() { return "6,v57,1001,\"Twin\""; }
    static std::unique_ptr<ItemSet> ReadFile(const QString& path)
    {
        return std::make_unique<ItemSet>(platform::ToFilePath(path));
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Gearsmith, RecordProgramProtocolTest, GearsmithProtocol);

// New items sit in "Unknown" of their kind; a nested item's category always becomes it.
TEST_F(CommitProtocolTest, InsertedRecordsJoinTheUnknownFolder)
{
    // The line gives no category, so the folder checked below can only come from the insertion.
    ASSERT_TRUE(view->InsertRecord(ItemSet::CreateRecord("18,v57,0,\"New\"")));
    ASSERT_NE(view->Items()->SelectedRecord(), nullptr);
    EXPECT_EQ(view->Items()->SelectedRecord()->category, "Unknown");
    // The new item joins the one already there, in the same "Unknown" folder.
    EXPECT_EQ(Children({"Nested Items", "Unknown"}), (QStringList{"Extra items", "New"}));
}

} // namespace
} // namespace gearsmith
