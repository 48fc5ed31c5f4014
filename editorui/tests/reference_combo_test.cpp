/*
 * Checks a combo box that lists records by name while the field behind it stores the chosen
 * record's id. The fixture tests create a child dialog with one combo box, build a list from a set
 * of records, show it for an own id and a current value, and read back the lines, the selection or
 * the stored id. The order of calls is Build, Show, TakeSelection, with Build repeated after a
 * record is added. The text shown for an id that the list lacks is also checked without a dialog.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "editorui/reference_combo.h"
#include "library/item_set.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"
#include "test_record_set.h"

using namespace editorui;

namespace reference_combo_test {
namespace {

using namespace platform::dlg;
using Own = ReferenceCombo::OwnRecord;
using Search = ReferenceCombo::Search;

constexpr platform::ControlSpec kControls[] = {Combo(1180, "Target")};
constexpr platform::DialogTemplate kTemplate{300, "Refs", 200, 60, kChild, kControls};

using RecSet = kit_test::TestRecordSet;

// The names collide: ids 4 and 12 share "Alpha", and "Alphabet" begins with it, so a search by
// name or prefix can land on another id than the one wanted. "Beta", id 9, is the own record in
// several tests.
std::unique_ptr<RecSet> Sample()
{
    auto set = std::make_unique<RecSet>();
    for (auto [id, name] :
         std::vector<std::pair<int, std::string>>{{4, "Alpha"}, {9, "Beta"}, {12, "Alpha"}, {15, "Alphabet"}}) {
        set->Add(std::make_unique<kit_test::TestRecord>(kit_test::TestRecord{1, id, name, {}}));
    }
    return set;
}

// Members are destroyed in reverse order, so the page goes before the parent widget it was created
// in. The combo pointer is borrowed from the page's window and stays null until SetUp has run.
class ReferenceComboTest : public platform::testing_support::UiTest {
public:
    // Reads the control rather than Entries(), so the result reflects what Show left out or added.
    QStringList Lines()
    {
        QStringList lines;
        for (int i = 0; i < combo->GetCount(); ++i) {
            lines << combo->GetLBText(i);
        }
        return lines;
    }

    QWidget parent;
    platform::Dialog page{kTemplate};
    platform::ComboBox* combo = nullptr;

    void SetUp() override
    {
        page.Create(&parent);
        combo = Control<platform::ComboBox>(page.Window(), 1180);
    }
};

TEST_F(ReferenceComboTest, ShowsAndTakesTheIdOfEachLine)
{
    struct Case {
        const char* what;
        Own own;
        Search search;
        int ownId;
        int value;
        QStringList lines;
        QString selected; // empty: none
        // What TakeSelection must write. It differs from value when the wanted line is not shown
        // (9 gives -1) and when a prefix search stops at an earlier line (12 gives 4).
        int selectedId;
    };
    const QString missing = "* 00077 Missing from current item file.";
    const Case cases[] = {
        {"0 is none selected",
         Own::kSkip,
         Search::kExact,
         9,
         0,
         {"Alpha", "Alpha", "Alphabet", "* None Selected"},
         "* None Selected",
         0},
        {"a missing id shows and keeps it",
         Own::kSkip,
         Search::kExact,
         9,
         77,
         {"Alpha", "Alpha", "Alphabet", "* None Selected", missing},
         missing,
         77},
        {"the own record is skipped",
         Own::kSkip,
         Search::kExact,
         9,
         9,
         {"Alpha", "Alpha", "Alphabet", "* None Selected"},
         "",
         -1},
        {"kept when asked",
         Own::kKeep,
         Search::kExact,
         9,
         9,
         {"Alpha", "Beta", "Alpha", "Alphabet", "* None Selected"},
         "Beta",
         9},
        {"a duplicate name keeps its id",
         Own::kSkip,
         Search::kExact,
         9,
         12,
         {"Alpha", "Alpha", "Alphabet", "* None Selected"},
         "Alpha",
         12},
        {"prefix search finds the first line of the name",
         Own::kSkip,
         Search::kPrefix,
         9,
         12,
         {"Alpha", "Alpha", "Alphabet", "* None Selected"},
         "Alpha",
         4},
        {"own id 0 skips none selected",
         Own::kSkip,
         Search::kExact,
         0,
         4,
         {"Alpha", "Beta", "Alpha", "Alphabet"},
         "Alpha",
         4},
        {"own id 0 skips nothing",
         Own::kSkipUnlessZero,
         Search::kExact,
         0,
         0,
         {"Alpha", "Beta", "Alpha", "Alphabet", "* None Selected"},
         "* None Selected",
         0},
    };
    std::unique_ptr<RecSet> set = Sample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own ReferenceCombo, but they all fill the same control. Show must
        // therefore also clear what the case before left there, such as the missing line for 77.
        // The last argument, -1, is the id taken when no line is selected.
        ReferenceCombo refs(1180, ReferenceCombo::kItemMissing, c.own, c.search, -1);
        refs.Build(*set);
        // Four records and the none-selected entry. The count holds in each case because Show
        // leaves out the own record; Build is not told the own id.
        ASSERT_EQ(refs.Entries().size(), 5u);
        refs.Show(page, c.ownId, c.value);
        EXPECT_EQ(Lines(), c.lines);
        // A null QString compares equal to "", so a case with no selection matches its empty text.
        EXPECT_EQ(combo->GetCurSel() < 0 ? QString() : combo->GetLBText(combo->GetCurSel()), c.selected);
        // 1234 is not an expected id in the table, so a call that leaves the field untouched fails
        // the check.
        int field = 1234;
        refs.TakeSelection(page, field);
        EXPECT_EQ(field, c.selectedId);
    }
}

// Choosing a line stores that line's own id, also among lines of one name; with no line the
// field takes the no-match value.
TEST_F(ReferenceComboTest, ChoosingALineStoresItsId)
{
    std::unique_ptr<RecSet> set = Sample();
    ReferenceCombo refs(1180, ReferenceCombo::kVehicleMissing, Own::kKeep, Search::kExact, -1);
    refs.Build(*set);
    // No sample record has id 300, so Show adds a line for it at index 5, after the four records
    // and "* None Selected". The choices below rely on that index.
    refs.Show(page, 0, 300);
    EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), "* 00300 Missing from current vehicle file.");
    const std::pair<int, int> choices[] = {{0, 4}, {2, 12}, {1, 9}, {4, 0}, {5, 300}, {-1, -1}};
    for (auto [line, id] : choices) {
        SCOPED_TRACE(line);
        combo->SetCurSel(line);
        int field = 1234;
        refs.TakeSelection(page, field);
        EXPECT_EQ(field, id);
    }
    EXPECT_EQ(refs.MissingText(5), "* 00005 Missing from current vehicle file.");
    ReferenceCombo noStop(1180, ReferenceCombo::kItemMissingNoStop);
    // The minus sign takes one of the five places, so -3 becomes "-0003".
    EXPECT_EQ(noStop.MissingText(-3), "* -0003 Missing from current item file");
}

// A list built from a file that could not be read does not call an id it lacks missing from the
// file: nothing is known of it.
TEST_F(ReferenceComboTest, AnIdAnUnreadFileLacksIsNotCalledMissing)
{
    // Neither set is given a record, so id 3 is absent from both; only the unread mark changes the
    // wording.
    library::ItemSet unread;
    unread.MarkUnread();
    const library::ItemSet read;
    const struct {
        const char* format;
        const library::ItemSet& set;
        const char* shown;
    } rows[] = {
        {ReferenceCombo::kItemMissing, unread, "* 00003 Current item file not read."},
        {ReferenceCombo::kItemMissingNoStop, unread, "* 00003 Current item file not read"},
        {ReferenceCombo::kVehicleMissing, unread, "* 00003 Current vehicle file not read."},
        {ReferenceCombo::kItemMissing, read, "* 00003 Missing from current item file."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        ReferenceCombo refs(1180, r.format);
        refs.Build(r.set);
        refs.Show(page, 0, 3);
        EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), r.shown);
    }
}

// A picker's template is laid out for the widest line of its format: the line the program shows
// for a missing id of five digits.
TEST(ReferenceComboLines, TheWidestLineOfEachFormatIsTheOneShown)
{
    const std::pair<const char*, const char*> formats[] = {
        {ReferenceCombo::kItemMissing, ReferenceCombo::kItemMissingLines[0]},
        {ReferenceCombo::kItemMissingNoStop, ReferenceCombo::kItemMissingNoStopLines[0]},
        {ReferenceCombo::kVehicleMissing, ReferenceCombo::kVehicleMissingLines[0]},
    };
    for (auto [format, widest] : formats) {
        SCOPED_TRACE(format);
        // MissingText needs neither Build nor a control. Id 0 is padded to "00000", which gives
        // the line its five digits.
        EXPECT_EQ(ReferenceCombo(1180, format).MissingText(0), widest);
    }
}

// Showing record after record refills an unchanged list in place: only the Missing line of the
// record before goes; a changed list or own record fills it again.
TEST_F(ReferenceComboTest, RefillingKeepsTheLinesAndDropsTheMissingOne)
{
    std::unique_ptr<RecSet> set = Sample();
    ReferenceCombo ref(1180, ReferenceCombo::kItemMissing, Own::kSkip);
    ref.Build(*set);
    ref.Show(page, 9, 77);
    EXPECT_EQ(
        Lines(),
        QStringList({"Alpha", "Alpha", "Alphabet", "* None Selected", "* 00077 Missing from current item file."}));
    ref.Show(page, 9, 4);
    EXPECT_EQ(Lines(), QStringList({"Alpha", "Alpha", "Alphabet", "* None Selected"}));
    // Two lines read "Alpha", so the text cannot tell which one is selected; the item data holds
    // the id and does.
    EXPECT_EQ(combo->GetItemData(combo->GetCurSel()), 4);
    // With 12 as the own id, "Beta" returns and the second "Alpha" goes, so the lines of the
    // previous call no longer fit.
    ref.Show(page, 12, 9);
    EXPECT_EQ(Lines(), QStringList({"Alpha", "Beta", "Alphabet", "* None Selected"}));
    set->Add(std::make_unique<kit_test::TestRecord>(kit_test::TestRecord{1, 20, "Gamma", {}}));
    // The new record reaches the list through a second Build, and its line comes before "* None
    // Selected".
    ref.Build(*set);
    ref.Show(page, 12, 20);
    EXPECT_EQ(Lines(), QStringList({"Alpha", "Beta", "Alphabet", "Gamma", "* None Selected"}));
    EXPECT_EQ(combo->GetItemData(combo->GetCurSel()), 20);
}

} // namespace
} // namespace reference_combo_test
