// The tree host on the test record set, with no program linked: the folders of the policy, the
// commit before the selection leaves a record, Insert and Remove.
#include <gtest/gtest.h>

#include "editorui/record_set_document.h"
#include "editorui/tests/record_kit_fixture.h"
#include "platform/testing/tree_nodes.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"

using namespace editorui;

namespace kit_test {
namespace {

using platform::testing_support::ChildTextsAt;
using platform::testing_support::NodeAt;

class TestDoc : public RecordSetDocument<TestRecordSet> {};

class RecordTreeHostTest : public platform::testing_support::UiTest {
protected:
    void Open(RecordTreePolicy policy = TestPolicy())
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Set().Add(Record(1, 5, "Bolt", "Arms"));
        Set().Add(Record(1, 3, "Axe"));
        Set().Add(Record(1, 4, "Cog"));
        Set().Add(Record(2, 60, "Lift", "Odd"));
        Set().Add(Record(3, 7, "Stray", "Misc"));
        view = std::make_unique<TestView>(std::move(policy));
        Host().Attach(doc.GetSet(), &doc);
        Host().Fill();
        ShowActive(*view);
    }
    TestRecordSet& Set() { return *doc.GetSet(); }
    TestTree& Host() { return *view->host; }
    platform::TreeControl& Tree() { return *view->tree; }
    void Select(const QStringList& path)
    {
        ASSERT_TRUE(Tree().SelectItem(NodeAt(Tree(), path))) << path.join("/").toStdString();
    }
    void Type(int id, const QString& text) { platform::SetControlText(Control(view->sheet.Window(), id), text); }
    QString Shown(int id) { return platform::ControlText(Control(view->sheet.Window(), id)); }

    TestDoc doc;
    std::unique_ptr<TestView> view;
};

const QStringList kBolt = {"Ones", "Arms", "Bolt"};
const QStringList kAxe = {"Ones", "General", "Axe"};

// A top folder per kind and one for the rest, each starting with the default group; a kind kept
// to the default group takes it as its group.
TEST_F(RecordTreeHostTest, FillPlacesRecordsByThePolicy)
{
    Open();
    EXPECT_EQ(ChildTextsAt(Tree(), {}), (QStringList{"Ones", "Other", "Twos"}));
    EXPECT_EQ(ChildTextsAt(Tree(), {"Ones"}), (QStringList{"Arms", "General"}));
    EXPECT_EQ(ChildTextsAt(Tree(), {"Ones", "General"}), (QStringList{"Axe", "Cog"}));
    EXPECT_EQ(ChildTextsAt(Tree(), {"Twos", "General"}), QStringList{"Lift"});
    EXPECT_EQ(Set().FindById(60)->group, "General");
    EXPECT_EQ(ChildTextsAt(Tree(), {"Other"}), (QStringList{"General", "Misc"}));
    EXPECT_EQ(Host().Entries().size(), 5u);
    EXPECT_TRUE(view->blank.Window()->isVisible());
    EXPECT_FALSE(Host().IsRecordSelected());
    EXPECT_FALSE(doc.IsModified());

    // A record of no kind leaves the sheet on show; a folder shows the blank sheet.
    Select(kBolt);
    EXPECT_TRUE(Host().IsRecordSelected());
    EXPECT_TRUE(view->sheet.Window()->isVisible());
    EXPECT_EQ(Shown(kNameEdit), "Bolt");
    Select({"Other", "Misc", "Stray"});
    EXPECT_TRUE(view->sheet.Window()->isVisible());
    Select({"Ones"});
    EXPECT_TRUE(view->blank.Window()->isVisible());
}

// A failed check keeps the selection and the record; an untouched record marks nothing.
TEST_F(RecordTreeHostTest, FailedCheckKeepsTheSelectionAndNoChangeMarksNothing)
{
    Open();
    Select(kBolt);
    Select(kAxe);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Shown(kNameEdit), "Axe");

    Type(kIdEdit, "3x");
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    EXPECT_FALSE(Tree().SelectItem(NodeAt(Tree(), kBolt)));
    EXPECT_EQ(Tree().GetSelectedItem(), NodeAt(Tree(), kAxe));
    EXPECT_EQ(Set().FindById(3)->name, "Axe");
    EXPECT_FALSE(doc.IsModified());
}

// A new name renames the node in its sorted place; a new group moves it; a new id is indexed.
TEST_F(RecordTreeHostTest, CommitRenamesMovesAndReindexes)
{
    Open();
    Select(kAxe);
    Type(kNameEdit, "Dart");
    Select(kBolt);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ChildTextsAt(Tree(), {"Ones", "General"}), (QStringList{"Cog", "Dart"}));
    EXPECT_EQ(Set().FindById(3)->name, "Dart");

    Type(kGroupEdit, "Tools");
    Type(kIdEdit, "9");
    Select({"Ones", "General", "Cog"});
    EXPECT_EQ(ChildTextsAt(Tree(), {"Ones"}), (QStringList{"Arms", "General", "Tools"}));
    EXPECT_TRUE(ChildTextsAt(Tree(), {"Ones", "Arms"}).isEmpty());
    EXPECT_EQ(Set().FindById(9)->name, "Bolt");
    EXPECT_EQ(Host().RecordAt(NodeAt(Tree(), {"Ones", "Tools", "Bolt"})), Set().FindById(9));
    Select({"Ones", "Tools", "Bolt"});
    EXPECT_EQ(Shown(kIdEdit), "9");
}

// An id another record holds is refused with the policy's message; the record keeps its own.
// Before a save it stops the save as a refused value does.
TEST_F(RecordTreeHostTest, TakenIdIsRefused)
{
    Open();
    Select(kBolt);
    Type(kIdEdit, "3");
    services.messages.Expect(
        {"Id 3 belongs to \"Axe\".", std::nullopt, platform::MessageIcon::kStop, platform::MessageButtons::kOk});
    EXPECT_FALSE(Tree().SelectItem(NodeAt(Tree(), kAxe)));
    services.Verify();
    EXPECT_EQ(Tree().GetSelectedItem(), NodeAt(Tree(), kBolt));
    EXPECT_EQ(Set().FindById(5)->name, "Bolt");
    EXPECT_EQ(Set().FindById(3)->name, "Axe");

    services.messages.Expect("Id 3 belongs to \"Axe\".");
    EXPECT_FALSE(Host().CommitForSave());
    EXPECT_EQ(Set().FindById(5)->name, "Bolt");
}

// Before a save the sheet is written; a node whose group changed moves and stays selected, and
// the change is counted until the save clears it, so a save that fails keeps it.
TEST_F(RecordTreeHostTest, SaveCommitMovesTheNodeAndKeepsItSelected)
{
    Open();
    Select(kBolt);
    Type(kGroupEdit, "Tools");
    EXPECT_TRUE(Host().CommitForSave());
    EXPECT_EQ(Set().FindById(5)->group, "Tools");
    EXPECT_EQ(Tree().GetSelectedItem(), NodeAt(Tree(), {"Ones", "Tools", "Bolt"}));
    EXPECT_TRUE(ChildTextsAt(Tree(), {"Ones", "Arms"}).isEmpty());
    EXPECT_TRUE(doc.IsModified());
}

// Insert gives a record without a kept id the first free one from its kind's first new id, and
// refuses a taken id, a record of no kind and a full set.
TEST_F(RecordTreeHostTest, InsertGivesTheFirstFreeIdOfTheKind)
{
    Open();
    struct Case {
        int kind;
        int id;
        bool inserted;
        int expectedId;
    };
    const Case cases[] = {
        {1, 0, true, 1}, {1, 0, true, 2}, {1, 0, true, 6}, {2, 0, true, 50}, {1, 5, false, 5}, {9, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "," << c.id);
        doc.SetModifiedFlag(false);
        if (c.id == 5) {
            services.messages.Expect("Id 5 belongs to \"Bolt\".");
        }
        const int count = Set().Count();
        EXPECT_EQ(Host().Insert(Record(c.kind, c.id, "New")), c.inserted);
        EXPECT_EQ(Set().Count(), count + (c.inserted ? 1 : 0));
        EXPECT_EQ(doc.IsModified(), c.inserted);
        if (c.inserted) {
            EXPECT_EQ(Host().SelectedRecord(), Set().FindById(c.expectedId));
            EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "New");
        }
        services.Verify();
    }
    while (!Set().IsFull()) {
        ASSERT_TRUE(Host().Insert(Record(1, 0, "Filler")));
    }
    EXPECT_FALSE(Host().Insert(Record(1, 0, "Late")));
    EXPECT_EQ(NodeAt(Tree(), {"Ones", "General", "Late"}), nullptr);
}

// A set whose traits keep ids only up to a bound, and no negative ones, has the others
// renumbered.
TEST_F(RecordTreeHostTest, InsertRenumbersIdsTheSetDoesNotKeep)
{
    QWidget window;
    auto* tree = new platform::TreeControl(true, &window);
    EmbeddedSheets sheets(&window);
    KeptToTwentySet set;
    TestTreeOf<KeptToTwentySet> host(*tree, sheets, TestPolicy());
    host.Attach(&set, nullptr);
    host.Fill();
    const std::pair<int, int> cases[] = {{20, 20}, {30, 1}, {-4, 2}, {8, 8}};
    for (auto [id, expected] : cases) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(host.Insert(Record(1, id, "New")));
        EXPECT_EQ(host.SelectedRecord()->id, expected);
    }
}

// Remove commits the sheet's edits, then takes the node and the record away and answers a copy;
// the node table keeps an empty entry.
TEST_F(RecordTreeHostTest, RemoveTakesNodeAndRecord)
{
    Open();
    Select(kBolt);
    Type(kNameEdit, "Bolt Two");
    Type(kGroupEdit, "Spares");
    std::unique_ptr<TestRecord> removed = Host().Remove(Tree().GetSelectedItem());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Line(), "1,5,Bolt Two,Spares");
    EXPECT_EQ(Set().FindById(5), nullptr);
    EXPECT_EQ(Set().Count(), 4);
    EXPECT_TRUE(ChildTextsAt(Tree(), {"Ones", "Spares"}).isEmpty());
    EXPECT_TRUE(ChildTextsAt(Tree(), {"Ones", "Arms"}).isEmpty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Host().Entries().size(), 5u);
    EXPECT_EQ(Host().FindEntryById(5), -1);

    // A folder holds no record.
    EXPECT_EQ(Host().Remove(NodeAt(Tree(), {"Ones"})), nullptr);
    EXPECT_EQ(Set().Count(), 4);
    // The copy goes back in under a new id.
    removed->id = 0;
    EXPECT_TRUE(Host().Insert(std::move(removed)));
    EXPECT_EQ(Host().SelectedRecord()->id, 1);
    EXPECT_EQ(Host().SelectedRecord()->name, "Bolt Two");
}

} // namespace
} // namespace kit_test
