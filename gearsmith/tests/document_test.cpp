#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>

#include "gearsmith_fixture.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/control_text.h"
#include "platform/testing_core/pipe_watchdog.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/settings_store.h"

using namespace library;

namespace gearsmith {
namespace {

namespace cmd = platform::cmd;
class DocumentTest : public GearsmithTest {
protected:
    // Save As into a folder that does not exist: the save fails with its message.
    QString SaveAsIntoAMissingFolder()
    {
        const QString unwritable = dir.filePath("missing/folder/items.itm");
        services.fileDialogs.ExpectSave(unwritable);
        services.messages.Expect(platform::FrameworkStrings::SaveFailed(
            unwritable, unwritable + ": " + QString::fromLocal8Bit(std::strerror(ENOENT))));
        frame->SendCommand(cmd::kFileSaveAs);
        return unwritable;
    }
};

// An item file of `count` records, ids from 1.
QByteArray ItemLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i) {
        text += QByteArray("6,v57,") + QByteArray::number(i) + ",  \"Gun " + QByteArray::number(i) + "\",\"Guns\"\r\n";
    }
    return text;
}

// Open reads the file; Save writes it back as the library writes it, and clears the flag.
TEST_F(DocumentTest, OpenAndSaveRoundTrip)
{
    StartOnItems();
    EXPECT_EQ(Doc()->PathName(), itemsPath);
    EXPECT_EQ(Set()->Count(), 16);
    EXPECT_FALSE(Doc()->IsModified());
    const std::string expected = ItemSet(itemsPath.toStdString()).FileText();
    Doc()->SetModifiedFlag(true);
    ASSERT_TRUE(frame->SendCommand(cmd::kFileSave));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(ReadFile(itemsPath).toStdString(), expected);
}

// An untitled document asks for a path first.
TEST_F(DocumentTest, SavingANewDocumentAsksForAPath)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs}));
    ASSERT_TRUE(view->InsertRecord(ItemSet::CreateRecord("18,v57,0,\"More\",\"more.itm\"")));
    EXPECT_TRUE(Doc()->IsModified());
    const QString target = dir.filePath("new.itm");
    services.fileDialogs.ExpectSave(target);
    ASSERT_TRUE(frame->SendCommand(cmd::kFileSave));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->PathName(), target);
    EXPECT_EQ(ItemSet(target.toStdString()).FindById(1)->name, "More");
}

// A save that cannot write says so, keeps the document modified and the file as it was.
TEST_F(DocumentTest, FailedSaveKeepsTheFlagAndTheFile)
{
    StartOnItems();
    const QByteArray before = ReadFile(itemsPath);
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
    platform::SetControlText(Control(view->NestedSheet()->Window(), kNestedNameEdit), "Renamed");
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items"})));
    ASSERT_TRUE(Doc()->IsModified());

    const QString unwritable = SaveAsIntoAMissingFolder();
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->PathName(), itemsPath);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(ReadFile(itemsPath), before);
}

// A value still on its page that a failed save took into the record stays a change: closing
// asks to save it.
TEST_F(DocumentTest, AFailedSaveOfAValueStillOnItsPageKeepsItCounted)
{
    StartOnItems();
    const QByteArray before = ReadFile(itemsPath);
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
    platform::SetControlText(Control(view->NestedSheet()->Window(), kNestedNameEdit), "Renamed");

    const QString unwritable = SaveAsIntoAMissingFolder();
    EXPECT_TRUE(Doc()->IsModified());

    services.messages.Expect(platform::testing_support::MessageExpectation{
        platform::FrameworkStrings::AskToSave(Doc()->Title()), {}, {}, {}, platform::kIdNo});
    frame->close();
    EXPECT_TRUE(frame->IsDestroyed());
    EXPECT_EQ(ReadFile(itemsPath), before);
}

// A named pipe in the place of the program's settings file holds nothing up: the program starts
// with its defaults, opens its file and ends as usual, and the pipe stays.
TEST_F(DocumentTest, APipeInThePlaceOfTheSettingsFileHoldsNothingUp)
{
    const QString settings = platform::SettingsStore::FilePath(QStringLiteral("Gearsmith"), false);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    const QByteArray pipe = QFile::encodeName(settings);
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    {
        platform::testing_support::PipeWatchdog watchdog(pipe.constData(), std::chrono::seconds(10));
        StartOnItems();
        EXPECT_EQ(Set()->Count(), 16);
        Stop();
        EXPECT_FALSE(watchdog.Fired()) << "the program waited on the pipe";
    }
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A file that cannot be read at start-up ends the program after the framework's message, and
// the program answers a failure.
TEST_F(DocumentTest, UnreadableFileAtStartUpEndsTheProgram)
{
    const QString missing = dir.filePath("missing.itm");
    services.messages.Expect(platform::FrameworkStrings::OpenFailed(missing, QStringLiteral("it does not exist")));
    EXPECT_FALSE(Start({missing}));

    services.messages.Expect(platform::FrameworkStrings::OpenFailed(missing, QStringLiteral("it does not exist")));
    app = std::make_unique<CGearsmithApp>();
    app->SetArguments({missing});
    EXPECT_EQ(app->Run(), 1);
    EXPECT_EQ(app->MainWindow(), nullptr);
}

// The set is full at 2000 records, not at 1999.
TEST_F(DocumentTest, FullAtTwoThousandRecords)
{
    for (int count : {1999, 2000}) {
        SCOPED_TRACE(count);
        const QString path = WriteFile(QString("full%1.itm").arg(count), ItemLines(count));
        ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, path}));
        EXPECT_EQ(Set()->Count(), count);
        EXPECT_EQ(Doc()->IsFull(), count == 2000);
        app.reset();
    }
}

// Closing after an open without any change asks nothing.
TEST_F(DocumentTest, CloseWithoutChangesAsksNothing)
{
    StartOnItems();
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
    frame->close();
    EXPECT_TRUE(frame->IsDestroyed());
}

// A document modified by a commit asks to save when closed; No closes without writing.
TEST_F(DocumentTest, CloseAfterAChangeAsksToSave)
{
    StartOnItems();
    const QByteArray before = ReadFile(itemsPath);
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
    platform::SetControlText(Control(view->NestedSheet()->Window(), kNestedNameEdit), "Renamed");
    services.messages.Expect(platform::testing_support::MessageExpectation{
        platform::FrameworkStrings::AskToSave(Doc()->Title()), {}, {}, {}, platform::kIdNo});
    frame->close();
    EXPECT_TRUE(frame->IsDestroyed());
    EXPECT_EQ(ReadFile(itemsPath), before);
}

} // namespace
} // namespace gearsmith
