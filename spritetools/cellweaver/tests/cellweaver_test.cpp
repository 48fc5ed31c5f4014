#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <climits>

#include "library/bmp_image.h"
#include "library/testing/bmp_fixture.h"
#include "platform/testing/dialog_rooms.h"
#include "platform/testing/program_test.h"
#include "platform/ui/services/file_path.h"
#include "platform/testing/unwritable_target.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/services/settings_key.h"
#include "spritetools/cellweaver/cellweaver_main.h"
#include "spritetools/cellweaver/cellweaver_resources.h"
#include "spritetools/cellweaver/settings_dialog.h"
#include "platform/testing/desktop.h"

using namespace library;

namespace cellweaver {
namespace {

using platform::kIdNo;
using platform::kIdOk;

class CellweaverTest : public platform::testing_support::ProgramTest<CellweaverMain> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::Resources::Install(&CellweaverResources());
    }

    // Frames <name>000.bmp ... of 4 x 2 pixels, each of its own colour.
    void WriteFrames(const QString& name, int count)
    {
        for (int k = 0; k < count; ++k) {
            BmpFixture bmp;
            bmp.width = 4;
            bmp.height = 2;
            bmp.pixel = [k](int, int) { return 0x102030u * (k + 1); };
            const auto bytes = bmp.Build();
            WriteFile(name + QStringLiteral("%1.bmp").arg(k, 3, 10, QLatin1Char('0')),
                      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        }
    }
    // Starts on the chosen file and fills the settings in.
    void StartOn(const QString& chosen, const QString& start, const QString& frames, const QString& columns)
    {
        services.fileDialogs.ExpectOpen(Path(chosen));
        ASSERT_TRUE(Start({}));
        SettingsDialog* settings = app->Settings();
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->HasWindow());
        EXPECT_EQ(settings->Window()->windowTitle(), "Cellweaver Settings");
        settings->SetItemText(kStartIndex, start);
        settings->SetItemText(kMaxFrames, frames);
        settings->SetItemText(kColumns, columns);
    }
    void ClickOk() { Control<QPushButton>(app->Settings()->Window(), kIdOk)->click(); }
};

// The settings come up active with the focus in their first field: what the user types goes there.
TEST_F(CellweaverTest, TheSettingsOpenWithTheFocusInTheFirstField)
{
    WriteFrames("walk", 2);
    services.fileDialogs.ExpectOpen(Path("walk000.bmp"));
    ASSERT_TRUE(Start({}));
    SettingsDialog* settings = app->Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings->Window()));
    ASSERT_EQ(QApplication::focusWidget(), settings->Item(kStartIndex));
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(settings->ItemText(kStartIndex), "12");
}

// The settings, the program's window, open within the smallest rooms it is used in.
TEST_F(CellweaverTest, TheSettingsOpenWithinTheRoom)
{
    WriteFrames("walk", 2);
    platform::testing_support::ExpectDialogsWithinRooms("cellweaver",
                                                        {{QStringLiteral("Cellweaver Settings"), [this] {
                                                              services.fileDialogs.ExpectOpen(Path("walk000.bmp"));
                                                              ASSERT_TRUE(Start({}));
                                                          }}});
}

TEST_F(CellweaverTest, AssemblesTheChosenSeriesAndNamesTheSheet)
{
    WriteFrames("walk", 5);
    StartOn("walk002.bmp", "1", "0", "2");
    const auto& request = services.fileDialogs.Requests().front();
    EXPECT_EQ(request.title, "Cellweaver v0.03 (Select Base Input File or CFS File)");
    EXPECT_EQ(request.folder, "C:\\") << "the default before any folder was kept";

    services.messages.Expect(
        {QStringLiteral("Output File Created: ") + Path("walk.bmp"), QStringLiteral("Cellweaver v0.03 (Complete)")});
    ClickOk();
    RunPosted();
    EXPECT_FALSE(app->Settings()->HasWindow());
    EXPECT_EQ(app->ExitInstance(), 0);
    const std::string& console = services.console.Text();
    EXPECT_EQ(console.rfind("Processing Frames: 1 to 4\n", 0), 0u) << console;
    EXPECT_NE(console.find("4 frames successfully added.\n"), std::string::npos) << console;

    const QByteArray sheetBytes = ReadFile(Path("walk.bmp"));
    const auto sheet =
        BmpImage::Read({reinterpret_cast<const uint8_t*>(sheetBytes.data()), size_t(sheetBytes.size())}, true);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Width(), 8);
    EXPECT_EQ(sheet->Height(), 4);
    EXPECT_EQ(sheet->Color(0, 0), 0x204060u) << "frame 1 in the first cell";
    EXPECT_EQ(sheet->Color(7, 3), 0x102030u * 5) << "frame 4 in the last";

    // The chosen file's folder is kept for the next start.
    platform::SettingsKey key(CellweaverMain::kKeyPath);
    key.SelectSubkey("Misc", true);
    EXPECT_EQ(key.GetString("InitialDirectory", "", 512), (dir.path() + "/").toStdString());
}

TEST_F(CellweaverTest, CancellingTheOpenEndsTheProgram)
{
    // A file on the command line is no answer to the chooser: the program asks all the same.
    for (const QStringList& arguments : {QStringList{}, QStringList{Path("sprite000.bmp")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        services.fileDialogs.ExpectOpen(std::nullopt);
        ASSERT_TRUE(Start(arguments));
        services.fileDialogs.VerifyAllUsed();
        EXPECT_EQ(app->Settings(), nullptr);
        EXPECT_EQ(app->ExitInstance(), 0);
    }
}

TEST_F(CellweaverTest, NegativeMaxFramesIsRefusedAndNothingIsAssembled)
{
    WriteFrames("walk", 2);
    StartOn("walk000.bmp", "0", "-3", "0");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, INT_MAX));
    ClickOk();
    EXPECT_TRUE(app->Settings()->HasWindow());
    EXPECT_EQ(services.console.Text(), "");
    EXPECT_TRUE(ReadFile(Path("walk.bmp")).isEmpty());
}

TEST_F(CellweaverTest, AnExistingSheetIsReplacedOnlyWhenTheUserSaysSoAndEnterSaysNo)
{
    // Chosen without digits: the sheet would be the chosen file itself.
    BmpFixture bmp;
    const auto bytes = bmp.Build();
    const QByteArray original(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    for (int answer : {platform::kIdNo, platform::kIdYes}) {
        SCOPED_TRACE(answer);
        services.console.Clear();
        WriteFile("shot.bmp", original);
        WriteFile("shot0.bmp", original);
        StartOn("shot.bmp", "0", "0", "0");
        services.messages.Expect({Path("shot.bmp") + " already exists.\nDo you want to replace it?",
                                  QString::fromLatin1(CellweaverMain::kTitle), platform::MessageIcon::kExclamation,
                                  platform::MessageButtons::kYesNo, answer, platform::kIdNo});
        if (answer == platform::kIdYes)
            services.messages.Expect(QStringLiteral("Output File Created: ") + Path("shot.bmp"));
        ClickOk();
        const bool replaced = answer == platform::kIdYes;
        EXPECT_EQ(services.console.Text().find("1 frames successfully added.") != std::string::npos, replaced);
        EXPECT_EQ(ReadFile(Path("shot.bmp")) != original, replaced);
        EXPECT_EQ(app->ExitInstance(), 0);
    }
}

// A sheet that cannot be written is refused before the user is asked to replace it, naming the
// file and the reason; what stands there stays.
TEST_F(CellweaverTest, ARefusedSheetNamesTheFileAndTheReasonWithoutAsking)
{
    using namespace platform::testing_support;
    WriteFrames("walk", 2);
    services.console.seenByUser = false;
    for (UnwritableKind kind : kUnwritableKinds) {
        SCOPED_TRACE(NameOf(kind));
        services.console.Clear();
        const QString sheet = WriteFile("walk.bmp", "an old sheet");
        UnwritableTarget(kind, sheet);
        const QByteArray target = Fingerprint(sheet);
        StartOn("walk000.bmp", "0", "0", "0");
        const QString refusal = "ERROR: " + SaveRefusal(kind, sheet);
        services.messages.Expect({refusal, QStringLiteral("Cellweaver"), platform::MessageIcon::kStop});
        ClickOk();
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_TRUE(services.console.Text().ends_with(platform::EncodeFileName(refusal) + "\n"));
        EXPECT_EQ(Fingerprint(sheet), target);
        EXPECT_EQ(app->ExitInstance(), 1);
        QFile(sheet).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(sheet);
        QDir().rmdir(sheet);
    }
}

// The error line goes to standard output; where nobody sees it (started from the desktop) it
// is shown in a box as well before the program ends with 1.
TEST_F(CellweaverTest, AFailedAssemblyEndsWithCodeOneAndTheLineWhereTheUserSeesIt)
{
    for (bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "on a terminal" : "without one");
        services.console.Clear();
        services.console.seenByUser = terminal;
        StartOn("gone000.bmp", "0", "0", "0");
        if (!terminal)
            services.messages.Expect({"ERROR: Could not find input file", QStringLiteral("Cellweaver"),
                                      platform::MessageIcon::kStop, platform::MessageButtons::kOk});
        ClickOk();
        EXPECT_EQ(services.console.Text(), "Processing Frames: 0 to -1\nERROR: Could not find input file\n");
        EXPECT_EQ(services.messages.Pending(), 0u);
        EXPECT_EQ(app->ExitInstance(), 1);
    }
}

// The settings dialog is gone before anything else comes up: the replace question, asked only
// once frames were found, and the completion message.
TEST_F(CellweaverTest, TheSettingsDialogIsGoneBeforeTheQuestionAndTheMessage)
{
    WriteFrames("walk", 2);
    WriteFile("walk.bmp", "an old sheet");
    StartOn("walk000.bmp", "0", "0", "0");
    services.messages.Expect(Path("walk.bmp") + " already exists.\nDo you want to replace it?", platform::kIdYes);
    services.messages.Expect(QStringLiteral("Output File Created: ") + Path("walk.bmp"));
    ClickOk();
    ASSERT_EQ(services.messages.WindowsBehind().size(), 2u);
    for (const QStringList& behind : services.messages.WindowsBehind())
        EXPECT_FALSE(behind.contains("Cellweaver Settings")) << behind.join(", ").toStdString();
    const QByteArray sheet = ReadFile(Path("walk.bmp"));
    const auto read = BmpImage::Read({reinterpret_cast<const uint8_t*>(sheet.data()), size_t(sheet.size())}, true);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 640); // the automatic width: 160 cells of 4 pixels
}

// Without a frame there is nothing to replace the sheet with: no question, the file stays.
TEST_F(CellweaverTest, NoFrameFoundAsksNothingAndKeepsTheSheet)
{
    WriteFile("shot.bmp", "the designer's sheet");
    services.console.seenByUser = true;
    StartOn("shot.bmp", "0", "0", "0");
    ClickOk();
    EXPECT_EQ(services.messages.Shown().size(), 0u);
    EXPECT_EQ(ReadFile(Path("shot.bmp")), "the designer's sheet");
    EXPECT_EQ(app->ExitInstance(), 1);
}

// Started by a user on a desktop, with a window manager or without: once the file is chosen, the
// settings take the keyboard.
class CellweaverDesktopStart : public CellweaverTest {};

TEST_F(CellweaverDesktopStart, TheSettingsTakeTheKeyboard)
{
    KES_DESKTOP_ONLY();
    WriteFrames(QStringLiteral("walk"), 2);
    platform::testing_support::ExpectEachStartTakesTheKeyboard([&]() -> QWidget* {
        services.fileDialogs.ExpectOpen(Path(QStringLiteral("walk000.bmp")));
        return Start({}) && app->Settings() && app->Settings()->HasWindow() ? app->Settings()->Window() : nullptr;
    });
}

} // namespace
} // namespace cellweaver
