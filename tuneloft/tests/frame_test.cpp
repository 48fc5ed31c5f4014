#include <gtest/gtest.h>

#include "tuneloft/tests/tuneloft_fixture.h"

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
    EXPECT_TRUE(ReadFile(services.DataFolder() + "/mime/packages/x-quillmarsh-tuneloft-document.xml")
                    .contains("<glob pattern=\"*.cfg\"/>"));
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
