/*
 * Runs the nested item sheet and its single page through loading, choosing a file, editing the id
 * and name, storing, and a wizard run. Edits stay in the page until StoreRecord is called with
 * kStoreWrite; kStoreCompare only tells whether the record would change. The answers to file
 * dialogs, message boxes and modal dialogs are queued in services before the click or call that
 * brings them up.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "gearsmith/nested_item_style.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/dialogs/sheet_window.h"

using namespace library;
using namespace editorui;

namespace gearsmith {
namespace {

using platform::ControlText;
using platform::SetControlText;

// The common starting record; tests edit away from id 300 and this name, so a change in either
// shows against them.
NestedItem Sample(std::string file)
{
    NestedItem item;
    item.id = 300;
    item.name = "More items";
    item.nestedFile = std::move(file);
    return item;
}

class NestedItemPageTest : public platform::testing_support::UiTest {
public:
    // Members are built in this order and destroyed in reverse: the parent widget outlives the
    // sheet, and the page reference is bound once the sheet exists.
    QWidget view;
    NestedItemSheet sheet{NestedItemStyle(), "Nested"};
    NestedItemPage& page = sheet.Page();

    // A test that opens the sheet once per round calls DestroyWindow at the end of the round.
    void Open(const NestedItem& record)
    {
        sheet.Create(&view);
        sheet.LoadRecord(record);
    }
};

// An untouched record stores back as it was, with or without a nested file.
TEST_F(NestedItemPageTest, UntouchedRecordReportsNoChange)
{
    for (const char* file : {"", "weapons.itm"}) {
        SCOPED_TRACE(file);
        NestedItem record = Sample(file);
        Open(record);
        EXPECT_EQ(ControlText(page.Item(kNestedFileStatic)), *file ? file : "None Selected");
        // Validation answers 1 for acceptable, while the two calls after it answer whether
        // something differs, hence 0.
        EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 1);
        EXPECT_EQ(sheet.StoreRecord(record, kStoreCompare), 0);
        EXPECT_EQ(sheet.StoreRecord(record, kStoreWrite), 0);
        EXPECT_EQ(record.nestedFile, file);
        sheet.DestroyWindow();
    }
}

// Choosing a file: only the name is taken, a name of 32 characters or more is refused and the
// old one stays; the record changes only when stored.
TEST_F(NestedItemPageTest, ChooseFileTakesNamesUnder32Characters)
{
    struct Case {
        // No value stands for a cancelled dialog.
        std::optional<QString> answer;
        bool refused;
        std::string expected;
    };
    // The two sides of the limit: 27 letters and the 4 of ".itm" make 31, the longest name taken;
    // 28 and 4 make 32, the shortest refused.
    const QString name31 = QString(27, 'a') + ".itm";
    const QString name32 = QString(28, 'b') + ".itm";
    // The rows build on each other, as they share one open page: the refused and the cancelled
    // choice must both leave the 31-character name from the first row, so their order can't be
    // changed freely.
    const Case cases[] = {
        {"/data/levels/" + name31, false, name31.toStdString()},
        {"/data/" + name32, true, name31.toStdString()},
        {std::nullopt, false, name31.toStdString()},
        {"/x/short.itm", false, "short.itm"},
    };
    NestedItem record = Sample("");
    Open(record);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("cancel").toStdString());
        services.fileDialogs.ExpectOpen(c.answer);
        if (c.refused) {
            services.messages.Expect({"Nested item filenames are limited to 32 characters in length.\n"
                                      "The file you selected is being ignored.",
                                      std::nullopt, platform::MessageIcon::kStop, platform::MessageButtons::kOk});
        }
        qobject_cast<QPushButton*>(page.Item(kNestedChooseButton))->click();
        services.Verify();
        EXPECT_EQ(page.NestedFileName(), c.expected);
        EXPECT_EQ(ControlText(page.Item(kNestedFileStatic)).toStdString(), c.expected);
        // The page has the new name already, but the record is still empty.
        EXPECT_EQ(record.nestedFile, "");
    }
    const platform::FileDialogRequest& request = services.fileDialogs.Requests().front();
    EXPECT_EQ(request.okText, "Select");
    EXPECT_EQ(request.title, "Select a item file");
    EXPECT_EQ(request.filter, "Item Files (*.itm)|*.itm||");
    EXPECT_EQ(request.defaultExtension, "itm");
    EXPECT_EQ(sheet.StoreRecord(record, kStoreWrite), 1);
    EXPECT_EQ(record.nestedFile, "short.itm");
}

// Mode 2 writes each changed field; the id-changed flag is set only when given and the id moved.
TEST_F(NestedItemPageTest, WriteReportsTheIdChange)
{
    struct Case {
        QString id;
        QString name;
        bool giveFlag;
        int flag;
        NestedItem expected;
    };
    // The first two rows make the same edit and differ only in passing the flag. The third retypes
    // the old id 300 and changes the name, so the write reports a change while the flag stays 0.
    const Case cases[] = {
        {"301", "More items", false, 0, Sample("deep.itm")},
        {"301", "More items", true, 1, Sample("deep.itm")},
        {"300", "Say \"hi\"", true, 0, Sample("deep.itm")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        NestedItem record = Sample("deep.itm");
        Open(record);
        SetControlText(page.Item(kNestedIdEdit), c.id);
        SetControlText(page.Item(kNestedNameEdit), c.name);
        int flag = 0;
        // Without a flag the pointer is null, and the write must still report its change.
        EXPECT_EQ(sheet.StoreRecord(record, kStoreWrite, c.giveFlag ? &flag : nullptr), 1);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(record.id, c.id.toInt());
        // Double quotes typed in the name are stored as single ones.
        EXPECT_EQ(record.name, c.name == "More items" ? "More items" : "Say 'hi'");
        EXPECT_EQ(record.nestedFile, "deep.itm");
        sheet.DestroyWindow();
    }
}

// Run as a wizard the single page shows Finish alone, and Finish reads its controls.
TEST_F(NestedItemPageTest, WizardShowsFinishAlone)
{
    // A sheet of its own, since the caption given here is the one the modal expectation waits for.
    NestedItemSheet wizard(NestedItemStyle(), "Add Nested Item File");
    wizard.LoadRecord(NestedItem{});
    wizard.SetWizardMode();
    // Queued ahead, as the steps inside run while DoModal below is still waiting.
    services.modal.Expect("Add Nested Item File", [&](QDialog& d) {
        auto& w = static_cast<platform::SheetWindow&>(d);
        RunPosted();
        EXPECT_TRUE(w.Button(platform::kIdWizBack)->isHidden());
        EXPECT_TRUE(w.Button(platform::kIdWizNext)->isHidden());
        EXPECT_TRUE(w.Button(platform::kIdWizFinish)->isEnabled());
        // One above the top of the range 0 to 5100, so Finish reports it and the dialog stays
        // open; 12 then lets it close.
        SetControlText(wizard.Page().Item(kNestedIdEdit), "5101");
        services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 5100));
        w.Button(platform::kIdWizFinish)->click();
        EXPECT_TRUE(d.isVisible());
        SetControlText(wizard.Page().Item(kNestedIdEdit), "12");
        w.Button(platform::kIdWizFinish)->click();
    });
    EXPECT_EQ(wizard.DoModal(), platform::kIdWizFinish);
    NestedItem record;
    // The dialog has closed by now, so the store works from what Finish read out of the controls.
    EXPECT_EQ(wizard.StoreRecord(record, kStoreCompare), 1);
    EXPECT_EQ(wizard.StoreRecord(record, kStoreWrite), 1);
    EXPECT_EQ(record.id, 12);
    EXPECT_EQ(record.nestedFile, "");
}

} // namespace
} // namespace gearsmith
