#include "packwright_fixture.h"
#include "packwright/tests/checked_templates.h"
#include "platform/testing/program_endings.h"
#include "platform/testing/qt_printers.h"
#include "platform/testing/shown_as_running.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>

#include "library/testing/wave_image.h"
#include "packwright/archive/packwright_texts.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/framework_strings.h"

#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/profile.h"
#include "packwright/packwright_ids.h"

using namespace editorui::display;
using namespace packwright::archive;

namespace packwright {

namespace {

using platform::testing_support::MessageExpectation;

TEST_F(PackwrightTest, OpensTheArchiveOfTheCommandLineListedInNameOrder)
{
    const QString path = WriteArchive("sprites.blo", {{"walk.cfs", "12345"}, {"A.wav", "ab"}, {"a.txt", "xyz"}});
    Start({path});
    // The archive keeps names in byte order, the list ignores letter case.
    EXPECT_EQ(Members(), "A.wav=ab|a.txt=xyz|walk.cfs=12345|");
    EXPECT_EQ(Rows(), "a.txt 3|A.wav 2|walk.cfs 5|");
    EXPECT_EQ(Doc()->PathName(), QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(List()->headerItem()->text(0), "File Name");
    EXPECT_EQ(List()->headerItem()->text(1), "File Size");
    // Extract and Remove wait for a selection.
    EXPECT_TRUE(View()->ListPane().Item(pw::kAddButton)->isEnabled());
    EXPECT_FALSE(View()->ListPane().Item(pw::kExtractButton)->isEnabled());
    EXPECT_FALSE(View()->ListPane().Item(pw::kRemoveButton)->isEnabled());
    EXPECT_FALSE(Frame()->UpdateCommand(pw::kRemoveFiles).Enabled());
    Select({1});
    View()->ListPane().UpdateButtons();
    EXPECT_TRUE(View()->ListPane().Item(pw::kRemoveButton)->isEnabled());
    EXPECT_TRUE(Frame()->UpdateCommand(pw::kExtractFiles).Enabled());

    // The window holds the list and the preview side by side.
    const QRect layout = View()->GetLayoutSize();
    EXPECT_EQ(layout.width(), View()->ListPane().Window()->width() + View()->Blank().Window()->width() + 30);
    EXPECT_EQ(Frame()->centralWidget()->size(), layout.size());
    ShowAndGrab(*Frame(), "packwright_open");
}

// The layout check and the gallery see the blob list pane as the running program shows an
// archive, at both fonts: its buttons, list and column headers at their places, and with the
// archive's members in it the same picture.
TEST_F(PackwrightTest, TheCheckedListPaneIsWhatTheProgramShows)
{
    CheckedTemplates checked;
    const QString path = WriteArchive("sprites.blo", {{"walk.cfs", "12345"}, {"A.wav", "ab"}, {"a.txt", "xyz"}});
    for (const bool large : {false, true}) {
        const QFont font =
            large ? platform::testing_support::LargeDialogFont() : platform::testing_support::DefaultDialogFont();
        const platform::testing_support::ScopedApplicationFont started(font);
        Start({path});
        QWidget* pane = View()->ListPane().Window();
        ASSERT_EQ(pane->font(), font);
        EXPECT_EQ(pane->pos(), QPoint(CPackwrightView::kMargin, CPackwrightView::kMargin))
            << "the margin the gallery draws round the pane";
        platform::testing_support::ExpectBuiltAsRunning(
            checked.List(), *pane, large ? QStringLiteral("packwright-130-large") : QStringLiteral("packwright-130"));
    }
}

TEST_F(PackwrightTest, AnArchiveThatCannotBeReadLeavesTheArchiveThereWas)
{
    QByteArray version3(8, '\0');
    version3[0] = 3;
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {WriteFile("new.blo", version3), kUnknownVersionText},
        {WriteFile("short.blo", QByteArray("\x02\x00", 2)),
         "The blob file " + Path("short.blo") + " is damaged and was not read: the file ends inside its header."},
    };
    const QString good = WriteArchive("good.blo", {{"a.cfs", "1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // At start-up, and over an archive that is open; captioned with the program's title.
        services.messages.Expect(
            {c.message, QStringLiteral("Packwright"), std::nullopt, std::nullopt, platform::kIdOk, std::nullopt});
        Start({c.file});
        EXPECT_TRUE(Doc()->PathName().isEmpty());
        EXPECT_EQ(Rows(), "");

        ASSERT_TRUE(app->OpenDocumentFile(good));
        EXPECT_EQ(Rows(), "a.cfs 1|");
        services.messages.Expect(c.message);
        EXPECT_FALSE(app->OpenDocumentFile(c.file));
        EXPECT_EQ(Doc()->PathName(), good);
        EXPECT_EQ(Doc()->Title(), "good.blo");
        EXPECT_EQ(Rows(), "a.cfs 1|");
        EXPECT_EQ(Doc()->Archive().Count(), 1);

        // Saving writes the archive there was to its own file, never over the refused one.
        const QByteArray refused = ReadFile(c.file);
        Frame()->SendCommand(platform::cmd::kFileSave);
        EXPECT_EQ(ReadFile(good).size(), 8 + 40 + 1);
        EXPECT_EQ(ReadFile(c.file), refused);
        Stop();
    }
}

TEST_F(PackwrightTest, AFileThatCannotBeOpenedAtStartUpLeavesANewArchive)
{
    const QString missing = Path("missing.blo");
    services.messages.Expect(MessageExpectation{
        platform::FrameworkStrings::OpenFailed(missing, QStringLiteral("it does not exist")),
        QStringLiteral("Packwright"), platform::MessageIcon::kStop, platform::MessageButtons::kOk, platform::kIdOk});
    Start({missing});
    EXPECT_TRUE(Doc()->PathName().isEmpty());
    EXPECT_EQ(Doc()->Title(), platform::FrameworkStrings::Untitled());
    EXPECT_TRUE(Frame()->isVisible());
}

// The session ends (SIGTERM) while the refusal of the start-up's file is up, in its modal loop:
// the program ends as Exit ends it, its sound output, whose close turns the event loop, closed
// while the windows round it are whole.
TEST_F(PackwrightTest, ASignalWhileAStartUpRefusalIsUpEndsTheProgramAsExitDoes)
{
    const QString notRegular = QStringLiteral("it is not a regular file");
    const QString pipe = Path("pipe.blo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(Path("folder.blo")));
    const struct {
        QString path;
        QString refusal;
    } cases[] = {
        {pipe, platform::FrameworkStrings::OpenFailed(pipe, notRegular)},
        {Path("folder.blo"), platform::FrameworkStrings::OpenFailed(Path("folder.blo"), notRegular)},
        {WriteFile("damaged.blo", QByteArray("BM") + QByteArray(60, '\0')), QString::fromLatin1(kUnknownVersionText)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Stop();
        app = std::make_unique<CPackwrightApp>();
        app->audioSinkFactory = [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); };
        app->SetArguments({c.path});
        services.messages.Expect(MessageExpectation{
            .text = c.refusal, .whileShown = [] { platform::testing_support::SignalWhileAMessageIsUp(SIGTERM); }});
        EXPECT_EQ(app->Run(), 128 + SIGTERM);
        EXPECT_EQ(app->MainWindow(), nullptr);
        services.messages.VerifyAllUsed();
        // As the program's main ends.
        app.reset();
    }
}

TEST_F(PackwrightTest, AFailedSaveKeepsTheDocumentModifiedAndTheFileAsItWas)
{
    const QString path = WriteArchive("keep.blo", {{"a.cfs", "1"}, {"b.cfs", "2"}});
    const QByteArray before = ReadFile(path);
    Start({path});
    Select({0});
    Frame()->SendCommand(pw::kRemoveFiles);
    ASSERT_TRUE(Doc()->IsModified());
    services.fileDialogs.ExpectSave(Path("missing/folder/out.blo"));
    services.messages.Expect(MessageExpectation{
        platform::FrameworkStrings::SaveFailed(Path("missing/folder/out.blo"),
                                               Path("missing/folder/out.blo") + ": " +
                                                   QString::fromLocal8Bit(std::strerror(ENOENT))),
        QStringLiteral("Packwright"), platform::MessageIcon::kStop, platform::MessageButtons::kOk, platform::kIdOk});
    Frame()->SendCommand(platform::cmd::kFileSaveAs);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(ReadFile(path), before);

    Frame()->SendCommand(platform::cmd::kFileSave);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(ReadFile(path).size(), 8 + 40 + 1);
}

TEST_F(PackwrightTest, DisplaySettingsAreReadClampedAndWrittenBackOnClose)
{
    {
        platform::Profile profile("Packwright");
        profile.WriteInt("Settings", "GraphicRedBackColor", 300);
        profile.WriteInt("Settings", "GraphicGrnBackColor", -4);
        profile.WriteInt("Settings", "GraphicStopAnimation", 1);
    }
    Start();
    GraphicDisplaySettings& s = Frame()->DisplaySettings();
    EXPECT_EQ(s.backRed, 255);
    EXPECT_EQ(s.backGreen, 0);
    EXPECT_EQ(s.backBlue, 128);
    EXPECT_EQ(s.linkSliders, 1);
    EXPECT_EQ(s.displayGraphic, 1);
    EXPECT_EQ(s.stopAnimation, 1);
    EXPECT_EQ(s.displayOrigin, 1);

    s.backBlue = 17;
    s.displayOrigin = 5;
    Frame()->DestroyWindow();
    EXPECT_EQ(app->GetProfileInt("Settings", "GraphicBluBackColor", -1), 17);
    EXPECT_EQ(app->GetProfileInt("Settings", "GraphicDisplayOrigin", -1), 1);
    EXPECT_EQ(app->GetProfileInt("Settings", "GraphicGrnBackColor", -1), 0);
}

// However the program is asked to end, its settings (the display choices among them) are written
// once as it ends.
TEST_F(PackwrightTest, EachEndingWritesTheSettingsOnce)
{
    const QString path = WriteArchive("sprites.blo", {{"walk.cfs", "12345"}, {"A.wav", "ab"}});
    ExpectEachEndingWritesTheSettingsOnce({path}, [](CPackwrightApp& started) {
        started.audioSinkFactory = [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); };
    });
}

// However a user ends the program, with keys typed on after the ending and a sound playing or
// not, it ends cleanly: the sound output, whose close turns the event loop, closes while the
// window round it is whole.
TEST_F(PackwrightTest, EveryEndingIsCleanWithKeysTypedOnAndASoundPlayingOrNot)
{
    const std::vector<uint8_t> wave = wave_image::Simple(1, 22050, 8, std::vector<uint8_t>(22050, 0xC0));
    const QString path =
        WriteArchive("sounds.blo", {{"walk.cfs", "12345"}, {"A.wav", std::string(wave.begin(), wave.end())}});
    ExpectEveryEndingIsCleanWithKeysTypedOn(
        {path}, [](CPackwrightApp& started, AudioSinkFactory sinks) { started.audioSinkFactory = std::move(sinks); },
        [this](CPackwrightApp& started, int run) {
            if (run % 2 != 0)
                return;
            auto* view = dynamic_cast<CMainFrame&>(*started.MainWindow()).View();
            view->ListPane().List()->topLevelItem(0)->setSelected(true);
            services.timers.Fire(view, pw::kPreviewTimer);
            EXPECT_EQ(view->ShownPane(), &view->SoundPane());
            ASSERT_NE(view->SoundPane().LoadedSound(), nullptr);
        });
}

// Ctrl+O typed into the window asks for the file to open.
TEST_F(PackwrightTest, CtrlOTypedInTheWindowAsksForAFile)
{
    Start();
    ShowActive(*Frame());
    services.fileDialogs.ExpectOpen(std::nullopt);
    TypeKey(Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(services.fileDialogs.Pending(), 0u);
}

} // namespace

} // namespace packwright
