/*
 * Checks that a nested-file page takes its template, limits, texts and message icon from the style
 * it is given, and that a blank sheet holds a single page without controls. The first test uses a
 * style made up here, types into the page by control id, and queues the expected messages and file
 * choices before the action that triggers them. The values then travel from the boxes into the
 * record with the final write. The blank sheets are checked with their default template and with
 * one passed in.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "editorui/blank_prop_sheet.h"
#include "editorui/nested_prop_sheet.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_template.h"
#include "vehicles/nested_vehicle.h"

using namespace vehicles;
using namespace editorui;

namespace nested_prop_page_test {
namespace {

using namespace platform::dlg;
using platform::ControlText;
using platform::SetControlText;

// A style other than any program's, on another record type: everything the page shows, checks
// and says comes from it.
constexpr platform::ControlSpec kControls[] = {
    Edit(501, "Thing ID#"),        Edit(502, "Name"), Static(503, "", kCenter | kBorder),
    Button(504, "Choose File..."), HelpLine(505),
};
// kStyle points to this template, and its static storage keeps that pointer good for every test.
// The id 77 is what the page has to answer as its own.
constexpr platform::DialogTemplate kTemplate{77, "Nested", 360, 341, kChild, kControls};
// The two widths count one place more than the text that fits: 9 admits a name of eight characters
// and 12 a file name of eleven. The id limit 999 is itself allowed.
const NestedPageStyle kStyle{&kTemplate,
                             "Inner",
                             {501, 502, 503, 504, 505},
                             999,
                             9,
                             "The id.",
                             "The name.",
                             "thg",
                             "Thing Files (*.thg)|*.thg||",
                             "Select a thing file",
                             12,
                             "Too long a thing file.",
                             platform::MessageIcon::kNone};

class NestedPropPageTest : public platform::testing_support::UiTest {
public:
    QWidget view;
    NestedPropSheet<NestedVehicle> sheet{kStyle, "Nested"};
    // A reference into the sheet, so it must stay declared after it: members are initialised in
    // the order of declaration.
    NestedPropPage<NestedVehicle>& page = sheet.Page();
};

// One sheet is carried through the whole test, and the last values accepted along the way, the id
// 999, the name "Eight ch" and the first file, are those the write stores at the end.
TEST_F(NestedPropPageTest, StyleGivesTemplateLimitsAndTexts)
{
    // Template and caption are answered before Create, without a window.
    EXPECT_EQ(page.Template().id, 77);
    EXPECT_EQ(page.Caption(), "Inner");
    NestedVehicle record;
    record.id = 40;
    record.name = "Convoy";
    sheet.Create(&view);
    sheet.LoadRecord(record);
    EXPECT_EQ(ControlText(page.Item(501)), "40");
    // The record names no nested file, and the page shows this text in place of an empty one.
    EXPECT_EQ(ControlText(page.Item(503)), "None Selected");

    // The id range and the name width are the style's.
    SetControlText(page.Item(501), "1000");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 999));
    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 0);
    services.Verify();
    SetControlText(page.Item(501), "999");
    SetControlText(page.Item(502), "Eight ch");
    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 1);
    SetControlText(page.Item(502), "Nine char");
    // The message names the eight characters that fit, not the width of 9 in the style.
    services.messages.Expect(platform::DataExchange::TooLongMessage(8));
    EXPECT_EQ(sheet.StoreRecord(record, kStoreValidate), 0);
    services.Verify();
    // Put back within the limit, because the write at the end would otherwise meet the nine
    // characters again.
    SetControlText(page.Item(502), "Eight ch");

    // The chooser's texts and the file width; the refusal carries the style's icon.
    services.fileDialogs.ExpectOpen(QStringLiteral("/d/") + QString(11, 'x'))
        .ExpectOpen(QStringLiteral("/d/twelve__.thg"));
    // Only the second choice brings this message. "twelve__.thg" has twelve characters without its
    // folder, one too many, while the eleven of the first choice fit.
    services.messages.Expect(
        {"Too long a thing file.", std::nullopt, platform::MessageIcon::kNone, platform::MessageButtons::kOk});
    auto* choose = qobject_cast<QPushButton*>(page.Item(504));
    choose->click();
    choose->click();
    services.Verify();
    const platform::FileDialogRequest& request = services.fileDialogs.Requests().front();
    EXPECT_EQ(request.title, "Select a thing file");
    EXPECT_EQ(request.filter, "Thing Files (*.thg)|*.thg||");
    EXPECT_EQ(request.defaultExtension, "thg");
    // The refused second choice leaves the first one in place.
    EXPECT_EQ(page.NestedFileName(), std::string(11, 'x'));

    // Starts at 0, so the 1 has to come from the write, which moves the id from 40 to 999.
    int idChanged = 0;
    EXPECT_EQ(sheet.StoreRecord(record, kStoreWrite, &idChanged), 1);
    EXPECT_EQ(idChanged, 1);
    EXPECT_EQ(record.id, 999);
    EXPECT_EQ(record.name, "Eight ch");
    EXPECT_EQ(record.nestedFile, std::string(11, 'x'));
}

// The blank sheet: one empty page, tab "N/A", or a program's own page and tab.
TEST_F(NestedPropPageTest, BlankSheetHoldsOneEmptyPage)
{
    // Static, so it outlives the sheet and page that are made from it.
    static const platform::DialogTemplate own{132, "", 360, 341, platform::dlg::kChild, {}};
    BlankPropSheet standard("Blank");
    BlankPropSheet custom("Blank", own, "Blank");
    BlankPropPage made;
    struct Case {
        BlankPropSheet* sheet;
        int templateId;
        QString tab;
    };
    for (const Case& c : {Case{&standard, 135, "N/A"}, Case{&custom, 132, "Blank"}}) {
        ASSERT_EQ(c.sheet->GetPageCount(), 1);
        EXPECT_EQ(c.sheet->Page().Template().id, c.templateId);
        EXPECT_EQ(c.sheet->Page().Caption(), c.tab);
        QWidget host;
        c.sheet->Create(&host);
        EXPECT_TRUE(c.sheet->Page().HasWindow());
        // findChildren looks at every depth, so an empty list means no widget at all on the page.
        // It needs the page's window, hence Create before it.
        EXPECT_TRUE(c.sheet->Page().Window()->findChildren<QWidget*>().isEmpty());
    }
    EXPECT_EQ(made.Template().id, 135);
    EXPECT_EQ(made.Caption(), "N/A");
}
} // namespace
} // namespace nested_prop_page_test
