#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <optional>

#include "editorui/blank_prop_sheet.h"
#include "levels/level_file.h"
#include "platform/testing/window_look.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/file_path.h"
#include "propwright/lio_general_page.h"
#include "propwright/lio_kind.h"
#include "propwright/records/door_lio.h"
#include "propwright_fixture.h"
#include "editorui/display/testing/preview_frame_sinks.h"

using namespace levels;
using namespace propwright::records;
using namespace editorui;

namespace propwright {
namespace {

namespace cmd = platform::cmd;
using FrameTest = PropwrightTest;

// The settings (the coordinate editor's size among them) are written once as the program ends,
// however it is asked to end.
TEST_F(FrameTest, EachEndingWritesTheSettingsOnce)
{
    ExpectEachEndingWritesTheSettingsOnce({});
}

// However a user ends the program, with keys typed on after the ending, it ends cleanly: the
// frame's sound output closes while the window round it is whole. A few runs a way: a start takes
// long here.
TEST_F(FrameTest, EveryEndingIsCleanWithKeysTypedOn)
{
    ExpectEveryEndingIsCleanWithKeysTypedOn({}, editorui::display::testing_support::kPreviewFrameSinks, {}, 5);
}

// Start-up registers the ".lio" type with the desktop; the coordinate editor's size comes from the
// profile (200 by 200 at first) and goes back there at the end.
TEST_F(FrameTest, DesktopEntryAndCoordinateEditorSize)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + kBlobs}));
    EXPECT_TRUE(QFile::exists(services.DataFolder() + "/applications/quillmarsh-propwright.desktop"));
    EXPECT_EQ(frame->CoordDlgWidth(), 200);
    EXPECT_EQ(frame->CoordDlgHeight(), 200);
    EXPECT_EQ(frame->DisplaySettings().backRed, 128);
    EXPECT_EQ(frame->DisplaySettings().linkSliders, 0);
    frame->SetCoordDlgSize(640, 480);
    frame->close();
    ASSERT_TRUE(frame->IsDestroyed());
    EXPECT_EQ(app->GetProfileInt("Settings", CMainFrame::kCoordWidthKey, 0), 640);
    EXPECT_EQ(app->GetProfileInt("Settings", CMainFrame::kCoordHeightKey, 0), 480);
    // The blob directory came from the command line: the profile keeps its own.
    EXPECT_EQ(app->GetProfileString("Settings", "BlobPathName", "unset"), "unset");

    ASSERT_TRUE(Start({QStringLiteral("-b:") + kBlobs}));
    EXPECT_EQ(frame->CoordDlgWidth(), 640);
    EXPECT_EQ(frame->CoordDlgHeight(), 480);
}

// Every Add command and Paste are unavailable while the file holds 2000 objects; Cut makes them
// available again. Copy and Cut need an object selected; Print never has a handler.
TEST_F(FrameTest, FullFileDisablesAddAndPaste)
{
    QByteArray lines;
    for (int id = 1; id <= LioSet::kCapacity; ++id) {
        lines +=
            "8,v25," + QByteArray::number(id) + ",\"Sign " + QByteArray::number(id) + "\",0,0,0,0,0,-3,  0,-1,\"\"\r\n";
    }
    StartOn(WriteFile(QStringLiteral("full.lio"), lines));
    ASSERT_TRUE(Doc()->IsFull());
    EXPECT_FALSE(frame->UpdateCommand(cmd::kEditCopy).Enabled());
    for (const LioKind& kind : LioKinds()) {
        EXPECT_FALSE(frame->UpdateCommand(kind.addCommand).Enabled()) << kind.addCaption;
    }
    ASSERT_TRUE(Tree().SelectItem(Node({"Text", "Sign 1"})));
    EXPECT_TRUE(frame->UpdateCommand(cmd::kEditCopy).Enabled());
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCut));
    EXPECT_FALSE(Doc()->IsFull());
    EXPECT_TRUE(frame->UpdateCommand(cmd::kEditPaste).Enabled());
    for (const LioKind& kind : LioKinds()) {
        EXPECT_TRUE(frame->UpdateCommand(kind.addCommand).Enabled()) << kind.addCaption;
    }
    EXPECT_FALSE(frame->UpdateCommand(cmd::kFilePrint).Enabled());
}

// Help/About: the program's icon beside its texts, in the grey of the body and of the sheet.
TEST_F(FrameTest, AboutBoxShowsTheIconInTheWindowsGrey)
{
    StartOnSample();
    LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
    ASSERT_NE(sheet, nullptr);
    platform::testing_support::ExpectOneGreyAndTheAboutBox(services.modal, *frame, *view, sheet->Window(),
                                                           "About Propwright", true);
}

// Ctrl+O typed into the window asks for the file to open.
TEST_F(FrameTest, CtrlOTypedInTheWindowAsksForAFile)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + kBlobs}));
    ShowActive(*frame);
    services.fileDialogs.ExpectOpen(std::nullopt);
    TypeKey(frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(services.fileDialogs.Pending(), 0u);
}

// The blank sheet's tab reads "Blank".
TEST_F(FrameTest, BlankSheetTab)
{
    StartOnSample();
    BlankPropSheet* blank = view->BlankSheet();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Page().Caption(), "Blank");
    EXPECT_EQ(view->Embedded().Shown(), static_cast<EmbeddedSheets::Pane>(blank));
}

// A level file that cannot be read is refused with its reader's one message; the next click asks
// for a level file again instead of reading the same one.
TEST_F(FrameTest, UnreadableLevelFileIsAskedForAgain)
{
    StartOnSample();
    const QByteArray damaged("not a level");
    const QString level = WriteFile(QStringLiteral("kestrion.lvl"), damaged);
    LevelContents contents;
    std::string error;
    ASSERT_FALSE(LevelFile::Parse(std::span(reinterpret_cast<const uint8_t*>(damaged.data()), size_t(damaged.size())),
                                  "kestrion.lvl", contents, error));
    LioPropSheet* sheet = Select({"Doors", "North Gate"}, DoorLio::kTypeCode);
    ASSERT_NE(sheet, nullptr);
    QPushButton* button = nullptr;
    for (int i = 0; i < sheet->GetPageCount() && !button; ++i) {
        ASSERT_TRUE(sheet->SetActivePage(i));
        button = sheet->GetActivePage()->ItemAs<QPushButton>(LioGeneralPage::kEditCoordinates);
    }
    ASSERT_NE(button, nullptr);

    services.messages.Expect(QStringLiteral("The level file %1 is damaged and was not read: %2.")
                                 .arg(platform::ToFilePath(level).string().c_str(), error.c_str()));
    button->click();
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect(
        QStringLiteral("You have to pick a level file to be able to visually edit the objects location."));
    button->click();
}

} // namespace
} // namespace propwright
