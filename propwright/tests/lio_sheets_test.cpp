#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "editorui/sound_slots.h"
#include "editorui/testing/record_view_pages.h"
#include "propwright/tests/checked_templates.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/layout/dialog_units.h"
#include "platform/testing/shown_as_running.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "propwright/lio_kind.h"
#include "propwright/lio_long_prop_page.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/lio_short_prop_page.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/text_prop_page.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "propwright_fixture.h"
#include "platform/ui/services/file_path.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {
namespace {

using platform::DataExchange;

class LioSheetsTest : public PropwrightTest {
protected:
    // The file as the set writes it.
    QByteArray Rewritten(const QString& source)
    {
        LioSet set(platform::EncodeFileName(source));
        const QString out = dir.filePath(QStringLiteral("rewritten.lio"));
        EXPECT_TRUE(set.WriteFile(platform::EncodeFileName(out)));
        return ReadFile(out);
    }

    static void SetText(QWidget& window, int id, const QString& text)
    {
        platform::FindControlAs<QLineEdit>(&window, id)->setText(text);
    }

    LioLongPropPage* GeneralOf(LioPropSheet* sheet) const
    {
        return sheet ? dynamic_cast<LioLongPropPage*>(sheet->GraphicsPage()) : nullptr;
    }

    // Runs the kind's Add wizard: `onFirstPage` types into the first page, then Next up to the
    // last page and Finish; a Finish refused in place is followed by Cancel.
    void RunAddWizard(int command, const QString& caption,
                      const std::function<void(platform::SheetWindow&)>& onFirstPage)
    {
        services.modal.Expect(caption, [&](QDialog& d) {
            auto& w = static_cast<platform::SheetWindow&>(d);
            RunPosted();
            onFirstPage(w);
            while (!w.Button(platform::kIdWizFinish)->isEnabled()) {
                w.Button(platform::kIdWizNext)->click();
                RunPosted();
            }
            w.Button(platform::kIdWizFinish)->click();
            if (d.isVisible()) {
                w.Button(platform::kIdCancel)->click();
            }
        });
        ASSERT_TRUE(frame->SendCommand(command));
    }
};

// Viewing never changes an object: every object of the sample file and of the file with every
// kind loads into its sheet, validates, compares equal, and saved gives the file as the set writes
// it.
TEST_F(LioSheetsTest, EveryObjectRoundTripsThroughItsSheet)
{
    const QString files[] = {
        QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.lio"),
        QStringLiteral(KES_SOURCE_DIR "/propwright/records/tests/data/every_kind.lio"),
    };
    for (const QString& source : files) {
        SCOPED_TRACE(::testing::PrintToString(source));
        StartOn(source);
        const QByteArray expected = Rewritten(path);
        std::set<int> kinds;
        for (const LioTree::Entry& entry : view->Objects()->Entries()) {
            ASSERT_TRUE(Tree().SelectItem(entry.node));
            LioRecord* record = view->Objects()->SelectedRecord();
            ASSERT_NE(record, nullptr);
            SCOPED_TRACE(record->name);
            LioPropSheet* sheet = view->KindSheetOf(record->TypeCode());
            ASSERT_NE(sheet, nullptr);
            kinds.insert(record->TypeCode());
            for (int i = 0; i < sheet->GetPageCount(); ++i) {
                EXPECT_TRUE(sheet->SetActivePage(i));
            }
            RunPosted();
            EXPECT_EQ(sheet->StoreRecord(*record, kStoreValidate), 1);
            EXPECT_EQ(sheet->StoreRecord(*record, kStoreCompare), 0);
            EXPECT_EQ(sheet->StoreRecord(*record, kStoreWrite), 0);
        }
        EXPECT_EQ(kinds.size(), LioKinds().size());
        EXPECT_FALSE(Doc()->IsModified());
        Doc()->SetModifiedFlag(true);
        ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
        EXPECT_EQ(ReadFile(path), expected);
    }
}

// An empty blob name is named "None" in the record when it loads, graphics and sounds alike, and
// viewing the object leaves the document unmodified. Without a graphic a door's coordinate button
// is disabled with its message; a portal's stays enabled (the marker stands for it).
TEST_F(LioSheetsTest, EmptyBlobNamesLoadAsNone)
{
    const QByteArray lines =
        "1,v25,1,\"Plain door\",10,10,0,0,0,-3,    0,0,0,0, 0,0,0,0, ,,0,0,0,0,0,0,,,0,0,,,0,0\r\n"
        "6,v25,6,\"Bare portal\",0,0,0,0,0,-3,    -1,7,, 0,0,0,,,0,0,0,0,0,0,,,0,0,0,0,0,0,,,0,0\r\n";
    StartOn(WriteFile(QStringLiteral("source.lio"), lines));
    LioPropSheet* sheet = Select({"Doors", "Plain door"}, DoorLio::kTypeCode);
    RunPosted();
    auto* door = static_cast<DoorLio*>(Set()->FindById(1));
    EXPECT_EQ(door->graphic.blobName, "None");
    EXPECT_EQ(door->graphic.graphicName, "None");
    EXPECT_EQ(door->openSound.blobName, "None");
    EXPECT_EQ(door->closeSound.soundName, "None");
    EXPECT_EQ(sheet->StoreRecord(*door, kStoreCompare), 0);
    LioLongPropPage* general = GeneralOf(sheet);
    ASSERT_NE(general, nullptr);
    general->UpdateCoordinateButton();
    EXPECT_FALSE(general->Item(LioGeneralPage::kEditCoordinates)->isEnabled());
    EXPECT_EQ(general->ItemText(LioGeneralPage::kCoordinateMessage),
              "You have to select a graphic to edit the coordinates visually.");

    sheet = Select({"Portals", "Bare portal"}, 6);
    RunPosted();
    general = GeneralOf(sheet);
    ASSERT_NE(general, nullptr);
    general->UpdateCoordinateButton();
    EXPECT_TRUE(general->Item(LioGeneralPage::kEditCoordinates)->isEnabled());
    EXPECT_EQ(general->ItemText(LioGeneralPage::kCoordinateMessage), "");
    EXPECT_FALSE(Doc()->IsModified());
}

// The layout check and the gallery see the general page as the running program shows it, at
// both fonts: every control and label at its place with its texts, and with the record's values
// in it the same picture.
TEST_F(LioSheetsTest, TheCheckedGeneralPageIsWhatTheProgramShows)
{
    CheckedFiles companions; // read by what `made` holds
    platform::testing_support::MadeDialogs made;
    const std::vector<platform::testing_support::CheckedTemplate> checked = editorui::testing::InRecordView(
        PropwrightTemplates(made, companions), kRecordSheet, editorui::testing::TopFolders(LioKinds()));
    for (const bool large : {false, true}) {
        const QFont font =
            large ? platform::testing_support::LargeDialogFont() : platform::testing_support::DefaultDialogFont();
        const platform::testing_support::ScopedApplicationFont started(font);
        StartOnSample();
        LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
        RunPosted();
        LioLongPropPage* shown = GeneralOf(sheet);
        ASSERT_TRUE(shown && shown->Window());
        ASSERT_EQ(shown->Window()->font(), font);
        const auto general =
            std::find_if(checked.begin(), checked.end(), [&](const auto& t) { return t.dialog == &shown->Template(); });
        ASSERT_NE(general, checked.end());
        // The blob and member pickers (1114, 1115) list the sample blob directory.
        platform::testing_support::ExpectBuiltAsRunning(
            *general, *shown->Window(),
            large ? QStringLiteral("propwright-162-large") : QStringLiteral("propwright-162"), {1114, 1115});
        // A page widened to its sheet.
        EXPECT_GT(shown->Window()->width(), platform::DialogUnits::FromFont(font).ToPixelsX(shown->Template().width));
    }
}

// Validation is the AND of the pages: a sounds page refusing its count fails the sheet although
// the general page before it passes; a page that was never shown passes.
TEST_F(LioSheetsTest, ValidationIsTheAndOfThePages)
{
    StartOnSample();
    LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
    LioRecord* door = Set()->FindById(1);
    ASSERT_TRUE(sheet->SetActivePage(sheet->GetPageCount() - 1));
    RunPosted();
    ASSERT_EQ(sheet->GetActivePage(), sheet->SoundsPage());
    Type(*sheet, SoundSlots::kSimultaneous, QStringLiteral("99999"));
    services.messages.Expect(DataExchange::IntRangeMessage(0, 32767));
    EXPECT_EQ(sheet->StoreRecord(*door, kStoreValidate), 0);
    services.Verify();

    LioPropSheet unshown(*FindLioSheetSpec(DoorLio::kTypeCode), QStringLiteral("Door"), view);
    EXPECT_EQ(unshown.StoreRecord(*door, kStoreValidate), 1);
}

// An id another object holds is refused where it is typed: leaving the object keeps it selected
// with its id, and the wizard adds nothing.
TEST_F(LioSheetsTest, TakenIdsAreRefused)
{
    StartOnSample();
    LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
    Type(*sheet, LioLongPropPage::kIdEdit, QStringLiteral("2"));
    const QString taken =
        QStringLiteral("The id 2 is already used by the object \"Gate Lever\".\nPlease choose another id.");
    services.messages.Expect(taken);
    EXPECT_FALSE(Tree().SelectItem(Node({"Warps", "Entry"})));
    services.Verify();
    EXPECT_EQ(Tree().GetSelectedItem(), Node({"Doors", "North Gate"}));
    EXPECT_EQ(Set()->FindById(1)->name, "North Gate");
    EXPECT_EQ(Set()->FindById(2)->name, "Gate Lever");
    Type(*sheet, LioLongPropPage::kIdEdit, QStringLiteral("1"));

    const int count = Set()->Count();
    services.messages.Expect(taken);
    RunAddWizard(kAddDoor, QStringLiteral("Add Door"),
                 [](platform::SheetWindow& w) { SetText(w, LioLongPropPage::kIdEdit, QStringLiteral("2")); });
    services.Verify();
    EXPECT_EQ(Set()->Count(), count);
}

// The wizard starts from the kind's defaults: finished unchanged it adds nothing; with a name
// typed it adds the object with the lowest free id and the defaults the pages do not show kept.
TEST_F(LioSheetsTest, WizardStartsFromTheKindsDefaults)
{
    StartOnSample();
    const int count = Set()->Count();
    QString shownHunt;
    RunAddWizard(kAddHide, QStringLiteral("Add Hide"), [&](platform::SheetWindow& w) {
        shownHunt = platform::FindControlAs<QLineEdit>(&w, LioShortPropPage::kHuntFrequencyEdit)->text();
    });
    EXPECT_EQ(shownHunt, "-3");
    EXPECT_EQ(Set()->Count(), count);
    EXPECT_FALSE(Doc()->IsModified());

    RunAddWizard(kAddHide, QStringLiteral("Add Hide"), [](platform::SheetWindow& w) {
        SetText(w, LioShortPropPage::kNameEdit, QStringLiteral("Second cache"));
    });
    ASSERT_EQ(Set()->Count(), count + 1);
    auto* hide = dynamic_cast<HideLio*>(Set()->At(count));
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->name, "Second cache");
    EXPECT_EQ(hide->id, 11);
    EXPECT_EQ(hide->huntFrequency, -3);
    EXPECT_EQ(hide->maxPlayerDistance, 32767);
    EXPECT_EQ(hide->assignFrequency, -1);
    EXPECT_EQ(Tree().GetSelectedItem(), Node({"Hides", "Second cache"}));
    EXPECT_TRUE(Doc()->IsModified());
}

// A keyboard user adds a text: Tab leaves the message without putting a tab into it, and
// Return presses the wizard's default button, Next and then Finish.
TEST_F(LioSheetsTest, AddTextIsFinishedFromTheKeyboard)
{
    StartOnSample();
    const int count = Set()->Count();
    services.modal.Expect(QStringLiteral("Add Text"), [&](QDialog& d) {
        ShowActive(d);
        RunPosted();
        platform::FindControl(&d, LioShortPropPage::kNameEdit)->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "Welcome");
        TypeKey(&d, Qt::Key_Return);
        RunPosted();
        auto* message = platform::FindControlAs<platform::MultiLineEdit>(&d, TextPropPage::kMessageEdit);
        ASSERT_TRUE(message && message->isVisible());
        message->setFocus();
        QTest::keyClicks(message, "Hello");
        TypeKey(&d, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), message);
        TypeKey(&d, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), message);
        TypeKey(&d, Qt::Key_Return);
        RunPosted();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(frame->SendCommand(kAddText));
    ASSERT_EQ(Set()->Count(), count + 1);
    auto* text = dynamic_cast<TextLio*>(Set()->At(count));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name, "Welcome");
    EXPECT_EQ(text->message, "Hello");
}

// Saving validates the object on show first: a refused value stops the save with the page's
// message alone and the file stays as it was; once the value is right the save writes it.
TEST_F(LioSheetsTest, SavingValidatesTheShownObjectFirst)
{
    StartOnSample();
    const QByteArray before = ReadFile(path);
    LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
    Type(*sheet, LioLongPropPage::kXEdit, QStringLiteral("40000"));
    services.messages.Expect(DataExchange::IntRangeMessage(0, 32767));
    frame->SendCommand(platform::cmd::kFileSave);
    services.Verify();
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(Set()->FindById(1)->x, 320);

    Type(*sheet, LioLongPropPage::kXEdit, QStringLiteral("400"));
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(Set()->FindById(1)->x, 400);
    EXPECT_TRUE(ReadFile(path).contains("\"North Gate\",400,160"));
    EXPECT_FALSE(Doc()->IsModified());
}

// Copy and Cut take the object as its sheet shows it; a refused value stops the Cut.
TEST_F(LioSheetsTest, CopyAndCutCommitFirst)
{
    StartOnSample();
    LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
    Type(*sheet, LioLongPropPage::kNameEdit, QStringLiteral("South Gate"));
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kEditCopy));
    ASSERT_TRUE(view->RecordCommandsOf()->HasClipboardRecord());
    EXPECT_EQ(view->RecordCommandsOf()->ClipboardRecord()->name, "South Gate");
    EXPECT_EQ(Set()->FindById(1)->name, "South Gate");

    const int count = Set()->Count();
    Type(*sheet, LioLongPropPage::kYEdit, QStringLiteral("-5"));
    services.messages.Expect(DataExchange::IntRangeMessage(0, 32767));
    frame->SendCommand(platform::cmd::kEditCut);
    services.Verify();
    EXPECT_EQ(Set()->Count(), count);
    EXPECT_EQ(view->RecordCommandsOf()->ClipboardRecord()->name, "South Gate");

    Type(*sheet, LioLongPropPage::kYEdit, QStringLiteral("170"));
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kEditCut));
    EXPECT_EQ(Set()->Count(), count - 1);
    EXPECT_EQ(Set()->FindById(1), nullptr);
    EXPECT_EQ(view->RecordCommandsOf()->ClipboardRecord()->y, 170);
}

// The general page's preview runs on timer 2000 while the page shows and the program is active.
TEST_F(LioSheetsTest, PreviewTimerFollowsThePageAndTheActivation)
{
    StartOnSample();
    LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
    RunPosted();
    LioLongPropPage* general = GeneralOf(sheet);
    ASSERT_NE(general, nullptr);
    QObject* picture = general->Slots().Preview().Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(services.timers.IsRunning(picture, LioLongPropPage::kPreviewTimer));

    services.activation.SetActive(false);
    EXPECT_FALSE(services.timers.IsRunning(picture, LioLongPropPage::kPreviewTimer));
    services.activation.SetActive(true);
    EXPECT_TRUE(services.timers.IsRunning(picture, LioLongPropPage::kPreviewTimer));

    ASSERT_TRUE(sheet->SetActivePage(sheet->GetPageCount() - 1));
    RunPosted();
    EXPECT_FALSE(services.timers.IsRunning(picture, LioLongPropPage::kPreviewTimer));
    view->EnableGraphicPreviews(1);
    EXPECT_FALSE(services.timers.IsRunning(picture, LioLongPropPage::kPreviewTimer));
}

} // namespace
} // namespace propwright

namespace propwright {
namespace {

// In the least room it is used in (a 1024x768 screen, the fonts at 120 dots per inch, the desktop
// unscaled) the Add Door wizard opens scrolling, the focus in its first field; as Tab walks the
// general page's fields, the help line and the coordinate message under them stay in sight beside
// each field the room holds them with.
TEST_F(LioSheetsTest, AScrolledGeneralPageKeepsItsHelpInSight)
{
    if (platform::testing_support::RunAgainWith(QStringLiteral("1024x768"),
                                                {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
                                                 {QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}})) {
        return;
    }
    StartOnSample();
    int fields = 0;
    services.modal.Expect(QStringLiteral("Add Door"), [&](QDialog& d) {
        auto& w = static_cast<platform::SheetWindow&>(d);
        RunPosted();
        auto* area = w.findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr) << "the wizard does not scroll";
        QWidget* help = platform::FindControl(&w, LioLongPropPage::kHelpLine);
        QWidget* message = platform::FindControl(&w, LioGeneralPage::kCoordinateMessage);
        ASSERT_TRUE(help && message);
        QWidget* page = help->parentWidget();
        auto shown = [&](const QWidget& x) { return QRect(x.mapTo(area->viewport(), QPoint(0, 0)), x.size()); };
        auto inSight = [&](const QWidget& x) { return area->viewport()->rect().contains(shown(x)); };
        ASSERT_TRUE(w.focusWidget() && page->isAncestorOf(w.focusWidget()))
            << "the wizard opens with the focus outside its page";
        std::set<QWidget*> seen;
        for (QWidget* focus = w.focusWidget(); focus && page->isAncestorOf(focus) && seen.insert(focus).second;
             focus = w.focusWidget()) {
            SCOPED_TRACE(platform::ControlIdOf(focus));
            EXPECT_TRUE(inSight(*focus)) << ::testing::PrintToString(shown(*focus));
            // Where the room holds the field with the help under it.
            if (shown(*help).bottom() - shown(*focus).top() < area->viewport()->height()) {
                EXPECT_TRUE(inSight(*help)) << ::testing::PrintToString(shown(*help));
                EXPECT_TRUE(inSight(*message)) << ::testing::PrintToString(shown(*message));
                ++fields;
            }
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        w.Button(platform::kIdCancel)->click();
    });
    ASSERT_TRUE(frame->SendCommand(kAddDoor));
    services.Verify();
    EXPECT_GT(fields, 3);
}

// In the least room the main window's view scrolls down; a record whose general page is short (a
// text) shows its help line under its last control, not at the foot of the tallest page.
TEST_F(LioSheetsTest, AShortPageInTheScrolledViewShowsItsHelpUnderItsFields)
{
    if (platform::testing_support::RunAgainWith(QStringLiteral("1024x768"),
                                                {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
                                                 {QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}})) {
        return;
    }
    StartOnSample();
    LioPropSheet* sheet = Select({"Text", "Welcome Sign"}, records::TextLio::kTypeCode);
    ASSERT_NE(sheet, nullptr);
    QWidget* page = sheet->GetActivePage()->Window();
    auto* view = qobject_cast<QScrollArea*>(frame->centralWidget());
    ASSERT_TRUE(view && view->verticalScrollBar()->maximum() > 0) << "the view does not scroll";
    const QWidget* last = platform::FindControl(page, LioGeneralPage::kEditCoordinates);
    const QWidget* help = platform::FindControl(page, LioShortPropPage::kHelpLine);
    ASSERT_TRUE(last && help);
    const int gap = help->y() - (last->y() + last->height());
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, last->height());
}

} // namespace
} // namespace propwright
