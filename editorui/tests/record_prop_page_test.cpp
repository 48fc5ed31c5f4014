/*
 * Checks how values travel between a page's controls, the page's members and a record. Loading
 * fills the members and, where there is a window, the controls; storing reads the controls back
 * with their checks, then compares the members with the record or writes them to it. A sheet
 * repeats this over its pages and merges their answers. The tests build up from one page to a
 * whole sheet, then to a wizard and to focus changes, and expected messages are registered before
 * the step that raises them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "editorui/record_prop_sheet.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/dialogs/sheet_window.h"

using namespace editorui;

namespace record_prop_page_test {
namespace {

using namespace platform::dlg;
using platform::ControlText;
using platform::DataExchange;
using platform::SetControlText;

struct TestRecord {
    int32_t id = 0;
    int16_t level = 0;
    // The page holds this as a double in whole units, so 1500 here is 1.5 in the control.
    int32_t weight = 0; // thousandths
    std::string name;
    std::string blob; // a 24-byte name field
};

constexpr platform::ControlSpec kControls[] = {
    Edit(1001, "Id"), Edit(1002, "Level"), Edit(1003, "Weight"), Edit(1004, "Name"), Edit(1005, "Blob"), HelpLine(1006),
};
constexpr platform::DialogTemplate kTemplate{200, "Test", 360, 341, kChild, kControls};

using Journal = std::vector<std::string>;

class TestPage : public RecordPropPage<TestRecord> {
public:
    // The journal may be null, and a slot count of 0 makes the page load and store through the
    // field bindings below.
    TestPage(platform::PropertySheet* sheet, bool last, Journal* journal = nullptr, int slotCount = 0)
        : RecordPropPage(kTemplate, "Test", sheet, last)
        , journal_(journal)
        , slots_(slotCount)
    {
        Bind().Int(1001, id).Range(0, 100);
        Bind().Int16(1002, level).Range(-10, 10);
        Bind().Double(1003, weight).Range(0, 1000);
        Bind().Text(1004, name).MaxChars(31);
        // Left without a character limit so that a test can enter 30 characters and see the store
        // itself cut them.
        Bind().Text(1005, blob);
        Field(id, &TestRecord::id);
        Field(level, &TestRecord::level);
        ThousandthsField(weight, &TestRecord::weight);
        TextField(name, &TestRecord::name, 32);
        TextField(blob, &TestRecord::blob, 24);
        SetHelpLine(1006);
        // Control 1001 alone gets a help text, so moving the focus from it to 1002 shows the help
        // line emptying.
        Help(1001, "The id.");
    }

    int SlotCount() const override { return slots_; }
    void LoadSlot(const TestRecord&, int slot) override { Note("load slot " + std::to_string(slot)); }
    int StoreSlot(TestRecord&, int slot, int mode) override
    {
        Note("store slot " + std::to_string(slot) + " mode " + std::to_string(mode));
        // Validation passes with 1 and the other modes report no change with 0, so a slot page
        // leaves the sheet's combined answer to the other pages.
        return mode == kStoreValidate ? 1 : 0;
    }
    void EnablePreviewTimer(int on) override { Note("preview " + std::to_string(on)); }
    void RefreshBlobLists() override { Note("refresh"); }
    void OnSheetHidden() override { Note("hidden"); }

    int id = 0;
    int16_t level = 0;
    double weight = 0;
    std::string name;
    std::string blob;

private:
    void Note(const std::string& what)
    {
        if (journal_) {
            journal_->push_back(what);
        }
    }
    // Not owned: a journal has to outlive the sheet whose pages write to it, so tests declare it
    // first.
    Journal* journal_;
    int slots_;
};

class TestSheet : public RecordPropSheet<TestRecord> {
public:
    // The default slotPage of -1 matches no index, so no page has slots; the page at a matching
    // index gets two.
    explicit TestSheet(int pages, Journal* journal = nullptr, int slotPage = -1) : RecordPropSheet("Add Test")
    {
        for (int i = 0; i < pages; ++i) {
            AddRecordPage(std::make_unique<TestPage>(this, i == pages - 1, journal, i == slotPage ? 2 : 0));
        }
    }
    // The cast holds because the constructor adds nothing but TestPage objects; the index must be
    // that of an added page.
    TestPage& At(int i) { return static_cast<TestPage&>(*RecordPage(i)); }
};

TestRecord Sample()
{
    // Each value lies within its control's limits, so a freshly loaded page passes its checks and
    // a test sees just the edit it makes.
    return TestRecord{7, -3, 1500, "Lamp", "gear"};
}

class RecordPropPageTest : public platform::testing_support::UiTest {};

// Every store mode against a page that never had a window and one that has, with the record
// unchanged, changed and invalid: the answer and whether the record was written.
TEST_F(RecordPropPageTest, StoreModeMatrix)
{
    enum Edit { kUnchanged, kChanged, kInvalid };
    struct Case {
        bool window;
        int mode;
        Edit edit;
        int answer;
        bool recordChanged;
    };
    // The answer depends on the mode: validating gives 1 for valid values, comparing gives 1 for a
    // difference, and writing gives 1 when a difference was written. A failed check gives 0 in
    // each mode.
    const Case cases[] = {
        {false, kStoreValidate, kUnchanged, 1, false},
        {false, kStoreCompare, kUnchanged, 0, false},
        {false, kStoreWrite, kUnchanged, 0, false},
        {false, kStoreValidate, kChanged, 1, false},
        {false, kStoreCompare, kChanged, 1, false},
        {false, kStoreWrite, kChanged, 1, true},
        // Without a window no check runs: a member out of range loaded from a record stands.
        {false, kStoreValidate, kInvalid, 1, false},
        {false, kStoreCompare, kInvalid, 1, false},
        {false, kStoreWrite, kInvalid, 1, true},
        {true, kStoreValidate, kUnchanged, 1, false},
        {true, kStoreCompare, kUnchanged, 0, false},
        {true, kStoreWrite, kUnchanged, 0, false},
        {true, kStoreValidate, kChanged, 1, false},
        {true, kStoreCompare, kChanged, 1, false},
        {true, kStoreWrite, kChanged, 1, true},
        // A failed check shows its message; the member keeps its value.
        {true, kStoreValidate, kInvalid, 0, false},
        {true, kStoreCompare, kInvalid, 0, false},
        {true, kStoreWrite, kInvalid, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window << " mode " << c.mode << " edit " << c.edit);
        TestSheet sheet(2);
        QWidget view;
        TestRecord record = Sample();
        // Creating the sheet makes the window of page 0, the active one; page 1 has not been
        // visited and so has none.
        TestPage& page = sheet.At(c.window ? 0 : 1);
        sheet.Create(&view);
        ASSERT_EQ(page.HasWindow(), c.window);
        if (!c.window && c.edit != kUnchanged) {
            // Members that differ from the record: loaded from another one.
            TestRecord other = record;
            // There is no control to type into, so the difference has to come from loading: the
            // members hold 42 or 500 while the record keeps 7.
            other.id = c.edit == kChanged ? 42 : 500;
            page.LoadRecord(other);
        } else {
            page.LoadRecord(record);
        }
        if (c.window && c.edit != kUnchanged) {
            // The text stays in the control until StoreRecord reads it; 500 then fails the range
            // of 0 to 100.
            SetControlText(page.Item(1001), c.edit == kChanged ? "42" : "500");
        }
        if (c.window && c.edit == kInvalid) {
            services.messages.Expect(DataExchange::IntRangeMessage(0, 100));
        }
        // The store works on a copy, so the original is still there to show whether the id was
        // written.
        TestRecord stored = record;
        EXPECT_EQ(page.StoreRecord(stored, c.mode), c.answer);
        EXPECT_EQ(stored.id != record.id, c.recordChanged);
        if (c.recordChanged) {
            EXPECT_EQ(stored.id, c.edit == kChanged ? 42 : 500);
        }
        services.Verify();
    }
}

// Each binding kind compares what its field would hold and writes it in the field's own form.
TEST_F(RecordPropPageTest, FieldBindingsWriteWhatTheFieldHolds)
{
    struct Case {
        int control;
        QString text;
        int answer;
        TestRecord expected;
    };
    const std::string longName(30, 'n');
    // Weights are compared as whole thousandths: "2.0005" is rounded up to 2001 and written, while
    // "1.5" is the 1500 already in the record and answers 0. Double quotes in a name are stored as
    // single quotes, and -10 shows that the lower limit itself is allowed.
    const Case cases[] = {
        {1003, "2.0005", 1, {7, -3, 2001, "Lamp", "gear"}},
        {1003, "1.5", 0, Sample()},
        {1004, "Big \"red\" lamp", 1, {7, -3, 1500, "Big 'red' lamp", "gear"}},
        {1002, "-10", 1, {7, -10, 1500, "Lamp", "gear"}},
        // A name of 24 characters or more is cut to 23 in a 24-byte field.
        {1005, QString::fromStdString(longName), 1, {7, -3, 1500, "Lamp", std::string(23, 'n')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TestSheet sheet(1);
        QWidget view;
        sheet.Create(&view);
        TestPage& page = sheet.At(0);
        page.LoadRecord(Sample());
        EXPECT_EQ(ControlText(page.Item(1003)), "1.5");
        SetControlText(page.Item(c.control), c.text);
        TestRecord record = Sample();
        EXPECT_EQ(page.StoreRecord(record, kStoreWrite), c.answer);
        EXPECT_EQ(record.id, c.expected.id);
        EXPECT_EQ(record.level, c.expected.level);
        EXPECT_EQ(record.weight, c.expected.weight);
        EXPECT_EQ(record.name, c.expected.name);
        EXPECT_EQ(record.blob, c.expected.blob);
        // Once written, the same members compare equal.
        EXPECT_EQ(page.StoreRecord(record, kStoreCompare), 0);
    }
}

// Every page is asked, also after one failed: each shows its message and the sheet answers 0.
TEST_F(RecordPropPageTest, SheetAsksEveryPageAndCombinesTheAnswers)
{
    TestSheet sheet(3);
    QWidget view;
    sheet.Create(&view);
    // Visiting page 1 gives it a window that it keeps after page 0 returns, so its controls can be
    // edited while hidden. Page 2 is not visited and stays without one.
    ASSERT_TRUE(sheet.SetActivePage(1));
    ASSERT_TRUE(sheet.SetActivePage(0));
    TestRecord record = Sample();
    sheet.LoadRecord(record);
    EXPECT_FALSE(sheet.At(2).HasWindow());

    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 1);
    EXPECT_EQ(sheet.StoreRecord(record, kStoreCompare), 0);

    SetControlText(sheet.At(0).Item(1001), "abc");
    SetControlText(sheet.At(1).Item(1002), "11");
    // The messages are expected in page order: "abc" on page 0 is no number, and 11 on page 1 is
    // above the limit of 10.
    services.messages.Expect(DataExchange::MalformedIntMessage());
    services.messages.Expect(DataExchange::IntRangeMessage(-10, 10));
    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 0);
    services.Verify();

    // One page changed: the sheet reports the change and writes it.
    SetControlText(sheet.At(0).Item(1001), "9");
    SetControlText(sheet.At(1).Item(1002), "4");
    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 1);
    EXPECT_EQ(sheet.StoreRecord(record, kStoreCompare), 1);
    // Validating and comparing leave the record alone: it still holds 7 although page 0 now holds
    // 9.
    EXPECT_EQ(record.id, 7);
    // Page 1 differs by its level, 4 against -3, while page 2 still holds what was loaded.
    EXPECT_EQ(sheet.At(1).StoreRecord(record, kStoreCompare), 1);
    EXPECT_EQ(sheet.At(2).StoreRecord(record, kStoreCompare), 0);
}

// A slot page is loaded and stored once per slot in slot order, between the other pages; the
// sheet passes on the preview, blob-list and hide requests.
TEST_F(RecordPropPageTest, SheetCallsSlotsInOrderAndPassesRequestsOn)
{
    Journal journal;
    TestSheet sheet(3, &journal, 1);
    TestRecord record = Sample();
    sheet.LoadRecord(record);
    // Pages 0 and 2 have no slots and add nothing to the journal; their id of 7 shows that they
    // were loaded through their bindings.
    EXPECT_EQ(journal, (Journal{"load slot 0", "load slot 1"}));
    EXPECT_EQ(sheet.At(0).id, 7);
    EXPECT_EQ(sheet.At(2).id, 7);
    journal.clear();
    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 1);
    EXPECT_EQ(sheet.StoreRecord(record, kStoreCompare), 0);
    EXPECT_EQ(journal,
              (Journal{"store slot 0 mode 1", "store slot 1 mode 1", "store slot 0 mode 0", "store slot 1 mode 0"}));
    journal.clear();
    sheet.EnablePreviewTimer(0);
    sheet.RefreshBlobLists();
    QWidget view;
    sheet.Create(&view);
    sheet.ShowWindow(true);
    sheet.ShowWindow(false);
    // Each request appears three times, once per page. The first two were sent before any window
    // existed, and hiding also reaches pages 1 and 2, which were not visited.
    EXPECT_EQ(journal,
              (Journal{"preview 0", "preview 0", "preview 0", "refresh", "refresh", "refresh", "hidden", "hidden",
                       "hidden"}));
}

// The wizard's buttons follow the page's place; Finish reads the last page and is refused while
// that page's check fails; the host then works on the members alone.
TEST_F(RecordPropPageTest, WizardButtonsAndFinish)
{
    TestSheet sheet(3);
    sheet.LoadRecord(Sample());
    sheet.SetWizardMode();
    // This function drives the dialog while DoModal below is running, so it must be registered
    // before that call.
    services.modal.Expect("Add Test", [&](QDialog& d) {
        auto& w = static_cast<platform::SheetWindow&>(d);
        QPushButton* back = w.Button(platform::kIdWizBack);
        QPushButton* next = w.Button(platform::kIdWizNext);
        QPushButton* finish = w.Button(platform::kIdWizFinish);
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(page);
            // Posted work runs first so that the checks see the page after the switch has settled.
            RunPosted();
            EXPECT_EQ(sheet.GetActiveIndex(), page);
            // Back is enabled even on page 0; Next gives way to Finish on page 2.
            EXPECT_TRUE(back->isEnabled());
            EXPECT_EQ(next->isHidden(), page == 2);
            EXPECT_EQ(finish->isHidden(), page != 2);
            if (page < 2) {
                // A different id per page, 10 and then 11, shows later that Next read the page it
                // left.
                SetControlText(sheet.At(page).Item(1001), QString::number(10 + page));
                next->click();
            }
        }
        SetControlText(sheet.At(2).Item(1001), "500");
        services.messages.Expect(DataExchange::IntRangeMessage(0, 100));
        finish->click();
        // The refused 500 leaves the dialog open, so the same page can be corrected and finished
        // again.
        EXPECT_TRUE(d.isVisible());
        SetControlText(sheet.At(2).Item(1004), "Torch");
        SetControlText(sheet.At(2).Item(1001), "12");
        finish->click();
    });
    EXPECT_EQ(sheet.DoModal(), platform::kIdWizFinish);
    EXPECT_EQ(sheet.At(0).id, 10);
    EXPECT_EQ(sheet.At(1).id, 11);
    EXPECT_EQ(sheet.At(2).id, 12);
    EXPECT_EQ(sheet.At(2).name, "Torch");
    TestRecord record = Sample();
    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 1);
    EXPECT_EQ(sheet.StoreRecord(record, kStoreWrite), 1);
    // The pages are stored in order and share the id field, so 10 and 11 are overwritten by the
    // last page's 12. The name comes from page 2 too, as the others still hold "Lamp".
    EXPECT_EQ(record.id, 12);
    EXPECT_EQ(record.name, "Torch");
}

// Focus loss validates only while the page's active flag is set; a refused value takes the focus
// back and its help shows again.
TEST_F(RecordPropPageTest, FocusLossValidatesOnlyWhileActive)
{
    TestSheet sheet(1);
    QWidget view;
    view.resize(800, 700);
    // Qt moves the keyboard focus only within an active window, so the view is activated before
    // any setFocus call.
    ShowActive(view);
    sheet.Create(&view);
    sheet.ShowWindow(true);
    TestPage& page = sheet.At(0);
    page.LoadRecord(Sample());
    ASSERT_EQ(page.ActiveFlag(), 1);
    page.Item(1001)->setFocus();
    EXPECT_EQ(ControlText(page.Item(1006)), "The id.");
    SetControlText(page.Item(1001), "500");
    // Registered before the focus moves, because the move itself runs the check and shows the
    // message.
    services.messages.Expect(DataExchange::IntRangeMessage(0, 100));
    page.Item(1002)->setFocus();
    services.Verify();
    EXPECT_EQ(QApplication::focusWidget(), page.Item(1001));
    EXPECT_EQ(ControlText(page.Item(1006)), "The id.");

    SetControlText(page.Item(1001), "12");
    page.Item(1002)->setFocus();
    // Losing the focus has already read the control into the member, with no call to StoreRecord.
    EXPECT_EQ(page.id, 12);
    EXPECT_EQ(ControlText(page.Item(1006)), "");
}

} // namespace
} // namespace record_prop_page_test
