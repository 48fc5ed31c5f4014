#include <gtest/gtest.h>

#include "platform/testing/window_look.h"
#include "tuneloft/tests/tuneloft_fixture.h"
#include "editorui/display/testing/preview_frame_sinks.h"

namespace tuneloft {
namespace {

using FrameTest = TuneloftTest;

// A start makes the desktop open configuration files with Tuneloft.
TEST_F(FrameTest, AStartRegistersTheConfigurationFileType)
{
    Start();
    const QByteArray entry = ReadFile(services.DataFolder() + "/applications/quillmarsh-tuneloft.desktop");
    EXPECT_TRUE(entry.contains("MimeType=application/x-quillmarsh-tuneloft-document;")) << entry.constData();
    EXPECT_TRUE(entry.contains("Name=Tuneloft")) << entry.constData();
    // .cfg is every program's extension: a low claim, and a text file to any text editor.
    const QByteArray mime = ReadFile(services.DataFolder() + "/mime/packages/x-quillmarsh-tuneloft-document.xml");
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.cfg\" weight=\"10\"/>")) << mime.constData();
    EXPECT_TRUE(mime.contains("<sub-class-of type=\"text/plain\"/>")) << mime.constData();
}

// The settings are written once as the program ends, however it is asked to end.
TEST_F(FrameTest, EachEndingWritesTheSettingsOnce)
{
    // A first start takes the help file; the starts after it find it in the settings.
    Start();
    Stop();
    ExpectEachEndingWritesTheSettingsOnce({configPath});
}

// However a user ends the program, with keys typed on after the ending, it ends cleanly: the
// frame's sound output closes while the window round it is whole.
TEST_F(FrameTest, EveryEndingIsCleanWithKeysTypedOn)
{
    // A first start takes the help file; the starts after it find it in the settings.
    Start();
    Stop();
    ExpectEveryEndingIsCleanWithKeysTypedOn({configPath}, editorui::display::testing_support::kPreviewFrameSinks, {},
                                            10);
}

// The About box shows the program's icon, in the grey of the body and of the key's pane.
TEST_F(FrameTest, AboutBoxShowsTheIconInTheWindowsGrey)
{
    Start();
    Select("Player", "Cursor");
    ASSERT_NE(View()->ShownPane(), nullptr);
    platform::testing_support::ExpectOneGreyAndTheAboutBox(services.modal, *Frame(), *View(),
                                                           View()->ShownPane()->Window(), "About Tuneloft", true);
}

// Ctrl+O typed into the window asks for the file to open.
TEST_F(FrameTest, CtrlOTypedInTheWindowAsksForAFile)
{
    Start();
    ShowActive(*Frame());
    services.fileDialogs.ExpectOpen(std::nullopt);
    TypeKey(Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(services.fileDialogs.Pending(), 0u);
}

// The tree of the settings joins its nodes with lines, the root ones too.
TEST_F(FrameTest, TheTreeShowsLines)
{
    Start();
    EXPECT_TRUE(Tree().ShowsLines());
    EXPECT_TRUE(Tree().rootIsDecorated());
}

} // namespace
} // namespace tuneloft
