/*
 * Tests file, folder and colour dialogs that take their answers from a script. A test queues
 * answers on services first, then asks through Services as a caller would, and each request uses
 * up the next answer in order. An empty optional stands for Cancel. Requests are recorded for
 * later checks, and a request without a fitting answer, or an answer without a request, is
 * reported as a test failure.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/testing/ui_test.h"
#include "platform/ui/services/services.h"

namespace platform::testing_support {
namespace {

class ScriptedDialogsTest : public UiTest {};

TEST_F(ScriptedDialogsTest, FileDialogsAnswerInOrderAndKeepTheRequests)
{
    services.fileDialogs.ExpectOpen(QString("/data/a.itm")).ExpectSave(std::nullopt).ExpectSave(QString("/data/b.itm"));
    FileDialogRequest open;
    open.title = "Open";
    open.filter = "Gearsmith Files (*.itm)|*.itm||";
    open.defaultExtension = "itm";
    EXPECT_EQ(Services::FileDialogs().OpenFile(open), QString("/data/a.itm"));
    EXPECT_EQ(Services::FileDialogs().SaveFile({}), std::nullopt);
    EXPECT_EQ(Services::FileDialogs().SaveFile({}), QString("/data/b.itm"));
    // The cancelled save is recorded too, so one open and two saves make 3.
    ASSERT_EQ(services.fileDialogs.Requests().size(), 3u);
    EXPECT_EQ(services.fileDialogs.Requests()[0].filter, open.filter);
    EXPECT_EQ(services.fileDialogs.Requests()[0].defaultExtension, "itm");
}

TEST_F(ScriptedDialogsTest, FileDialogOfTheWrongKindOrUnscriptedFailsAndCancels)
{
    services.fileDialogs.ExpectSave(QString("/x.itm"));
    // Starts with a value so that the nullopt checked below can only come from the dialog call.
    std::optional<QString> answer = QString("unset");
    EXPECT_NONFATAL_FAILURE(answer = Services::FileDialogs().OpenFile({}), "where the script expected a save");
    EXPECT_EQ(answer, std::nullopt);
    // The mismatched open above used up the queued save, so this call finds an empty script and
    // reports a different failure.
    EXPECT_NONFATAL_FAILURE(answer = Services::FileDialogs().OpenFile({}), "Unexpected file dialog");
    EXPECT_EQ(answer, std::nullopt);
}

TEST_F(ScriptedDialogsTest, OpenOfSeveralFilesAnswersThemAllAndIsNoPlainOpen)
{
    services.fileDialogs.ExpectOpenFiles(QStringList{"/a.wav", "/b.cfs"})
        .ExpectOpenFiles(std::nullopt)
        .ExpectOpen(QString("/c"));
    EXPECT_EQ(Services::FileDialogs().OpenFiles({}), (QStringList{"/a.wav", "/b.cfs"}));
    EXPECT_EQ(Services::FileDialogs().OpenFiles({}), std::nullopt);
    std::optional<QStringList> many = QStringList{"unset"};
    // OpenFiles and OpenFile are separate kinds: the one answer left was queued with ExpectOpen,
    // so it does not fit here.
    EXPECT_NONFATAL_FAILURE(many = Services::FileDialogs().OpenFiles({}), "where the script expected a open");
    EXPECT_EQ(many, std::nullopt);
}

TEST_F(ScriptedDialogsTest, FolderAndColourDialogsAnswerOrCancel)
{
    services.folderDialogs.Expect(QString("/blobs")).Expect(std::nullopt);
    EXPECT_EQ(Services::FolderDialogs().ChooseFolder({nullptr, "Pick", "/start"}), QString("/blobs"));
    EXPECT_EQ(Services::FolderDialogs().ChooseFolder({}), std::nullopt);
    EXPECT_EQ(services.folderDialogs.Requests()[0].folder, "/start");

    services.colorDialogs.Expect(0x00FF8000u).Expect(std::nullopt);
    EXPECT_EQ(Services::ColorDialogs().ChooseColor(nullptr, 0x000000FFu), 0x00FF8000u);
    EXPECT_EQ(Services::ColorDialogs().ChooseColor(nullptr, 0x00123456u), std::nullopt);
    // The starting colour is kept for both calls, including the one that was cancelled.
    EXPECT_EQ(services.colorDialogs.InitialColors(), (std::vector<uint32_t>{0x000000FFu, 0x00123456u}));

    // Both queued answers are spent, so a third request fails; the message prints the starting
    // colour as six hex digits, 0x00FF0000 becoming 0xFF0000.
    EXPECT_NONFATAL_FAILURE(Services::ColorDialogs().ChooseColor(nullptr, 0x00FF0000u),
                            "Unexpected colour dialog: colour dialog opened on 0xFF0000");
    EXPECT_NONFATAL_FAILURE(Services::FolderDialogs().ChooseFolder({}), "Unexpected folder dialog");
}

TEST_F(ScriptedDialogsTest, UnusedAnswersOfEveryDialogFailAtVerify)
{
    // A queued Cancel is an answer like any other and is reported when no dialog takes it.
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.folderDialogs.Expect(QString("/f"));
    // Zero is a real colour here, not Cancel, so the failure below shows it as 0x000000.
    services.colorDialogs.Expect(0u);
    EXPECT_NONFATAL_FAILURE(services.fileDialogs.VerifyAllUsed(), "file dialog never came: open answering Cancel");
    EXPECT_NONFATAL_FAILURE(services.folderDialogs.VerifyAllUsed(), "folder dialog never came: \"/f\"");
    EXPECT_NONFATAL_FAILURE(services.colorDialogs.VerifyAllUsed(), "colour dialog never came: 0x000000");
}

} // namespace
} // namespace platform::testing_support
