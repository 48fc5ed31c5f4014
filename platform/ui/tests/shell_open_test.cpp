// Start-up from the command line, file type registration in the data folder, and a second
// start that hands its file to the instance that runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "platform/testing/scoped_environment.h"
#include "platform/ui/instance_channel.h"
#include "platform/ui/shell_registration.h"
#include "platform/ui/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

// A program switch of its own, as the blob-directory flag is.
class SwitchCommandLine : public CommandLineInfo {
public:
    void ParseParam(const QString& param, bool flag, bool last) override
    {
        // Flags stop here and are noted; only plain arguments go on to the base parser.
        if (flag) {
            switches << param;
            return;
        }
        CommandLineInfo::ParseParam(param, flag, last);
    }
    // The flags in the order met, without their dash: "-b:/blobs" is noted as "b:/blobs".
    QStringList switches;
};

// Runs a table of argument lists through Parse. A file turns either starting command into
// kFileOpen, without one the starting command stays, and a second plain argument is ignored.
TEST(CommandLineInfoTest, FlagsBeginWithADashAndTheFirstPlainArgumentIsTheFile)
{
    struct Case {
        QStringList arguments;
        // The command set before parsing; the next field is the one expected afterwards.
        CommandLineInfo::ShellCommand start;
        CommandLineInfo::ShellCommand command;
        QString file;
        QStringList switches;
        // Defaults to false, so only the rows with the desktop's flag spell it out.
        bool shellOpen = false;
    };
    using SC = CommandLineInfo::ShellCommand;
    const Case cases[] = {
        {{}, SC::kFileNew, SC::kFileNew, "", {}},
        {{}, SC::kFileNothing, SC::kFileNothing, "", {}},
        {{"cave.veh"}, SC::kFileNew, SC::kFileOpen, "cave.veh", {}},
        {{"cave.map"}, SC::kFileNothing, SC::kFileOpen, "cave.map", {}},
        {{"-b:C:\\blobs", "cave.veh"}, SC::kFileNew, SC::kFileOpen, "cave.veh", {"b:C:\\blobs"}},
        {{"cave.veh", "-b:/blobs"}, SC::kFileNew, SC::kFileOpen, "cave.veh", {"b:/blobs"}},
        {{"/home/maps/cave.veh", "second.veh"}, SC::kFileNew, SC::kFileOpen, "/home/maps/cave.veh", {}},
        // The desktop's own flag reaches no program's parser.
        {{"-shellopen", "cave.veh"}, SC::kFileNew, SC::kFileOpen, "cave.veh", {}, true},
        {{"-b:/blobs", "-shellopen"}, SC::kFileNew, SC::kFileNew, "", {"b:/blobs"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        SwitchCommandLine info;
        // Has to be set before Parse, which is expected to replace it only when a file is given.
        info.shellCommand = c.start;
        info.Parse(c.arguments);
        EXPECT_EQ(info.shellCommand, c.command);
        EXPECT_EQ(info.fileName, c.file);
        EXPECT_EQ(info.switches, c.switches);
        EXPECT_EQ(info.shellOpen, c.shellOpen);
    }
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ShellOpenTest : public FrameworkTest {};

TEST_F(ShellOpenTest, RegistrationWritesADesktopEntryAndAMimeTypeInTheDataFolder)
{
    TextApp app;
    app.SetArguments({});
    // The start itself registers the file type; the test does not call Register.
    ASSERT_TRUE(app.InitInstance());
    QString data = services.DataFolder();
    // Shows that registration resolves to the fixture's folder, from which the paths below are
    // built.
    EXPECT_EQ(ShellRegistration::DataHome(), data);

    // The names are spelled out here, not taken from the path functions, so a change in the slugs
    // or the folder layout shows.
    QString entry = data + "/applications/quillmarsh-quilltest.desktop";
    QString mime = data + "/mime/packages/x-quillmarsh-quilltest-document.xml";
    // The entry names the running test program. The comparison below adds no escapes, so it needs
    // a path without characters that Exec quoting changes, such as '$' or '%'.
    QString exec = QCoreApplication::applicationFilePath();
    EXPECT_EQ(ReadFile(entry),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Quilltest\n"
              "Icon=quillmarsh-quilltest\n"
              "Exec=\"" +
                  exec.toUtf8() +
                  "\" -shellopen %f\n"
                  "MimeType=application/x-quillmarsh-quilltest-document;\n"
                  "Terminal=false\n"
                  "Categories=Development;\n");
    EXPECT_EQ(ReadFile(mime),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-quillmarsh-quilltest-document\">\n"
              "    <comment>Quilltest Document</comment>\n"
              "    <icon name=\"application-x-quillmarsh-quilltest-document\"/>\n"
              "    <glob pattern=\"*.qtf\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    // The icons the entry and the type name, in the user's icon theme folder.
    EXPECT_EQ(ReadFile(data + "/icons/hicolor/scalable/apps/quillmarsh-quilltest.svg"), TestIcon("#ff0000"));
    EXPECT_EQ(ReadFile(data + "/icons/hicolor/scalable/mimetypes/application-x-quillmarsh-quilltest-document.svg"),
              TestIcon("#0000ff"));
}

// The installed suite carries these files too (cmake/Install.cmake, checked against the same
// texts by the install_tree test): the program writes what the package installs.
TEST_F(ShellOpenTest, TheEntryAndTypeOfAnInstalledProgramReadAsThePackageInstallsThem)
{
    // The icons stay empty, as only the texts are built here and nothing is written.
    FileTypeInfo info{
        "Gearsmith", "/opt/kestrion/bin/gearsmith", ".itm", "Gearsmith.Document", "Gearsmith Document", {}, {}};
    QByteArray entry = ReadFile(KES_TEST_DATA "/quillmarsh-gearsmith.desktop");
    // The packaged entry holds @PREFIX@ in place of the install prefix. Filled in, it must give
    // the same path as info.executable above.
    EXPECT_EQ(ShellRegistration::DesktopEntry(info).toUtf8(), entry.replace("@PREFIX@", "/opt/kestrion"));
    EXPECT_EQ(ShellRegistration::MimePackage(info).toUtf8(),
              ReadFile(KES_TEST_DATA "/x-quillmarsh-gearsmith-document.xml"));
}

TEST_F(ShellOpenTest, AwkwardNamesAreQuotedAndEscapedInTheFiles)
{
    // Each field carries characters that its target reserves: shell characters, '%' and a
    // backslash in the path, slashes and dots in the type id, and XML markup in the type name and
    // extension.
    FileTypeInfo info{"R&D \"Tools\"", "/opt/my $tools/50% `ed`\\bin", ".r&d", "R&D.Doc/../x", "R&D <Doc>", {}, {}};
    QString entry = ShellRegistration::DesktopEntry(info);
    // Each backslash is doubled once more by the C++ literal. In the file '$' and the backquote
    // stand behind two backslashes, the path's own backslash has become four, and '%' is doubled;
    // the blank needs only the quotes.
    EXPECT_TRUE(entry.contains("Exec=\"/opt/my \\\\$tools/50%% \\\\`ed\\\\`\\\\\\\\bin\" -shellopen %f\n"));
    // Each of the four characters in "/../" gives a dash of its own, hence the run of four.
    EXPECT_TRUE(entry.contains("MimeType=application/x-quillmarsh-r-d-doc----x;\n"));
    QString mime = ShellRegistration::MimePackage(info);
    EXPECT_TRUE(mime.contains("<comment>R&amp;D &lt;Doc&gt;</comment>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.r&amp;d\"/>"));
    // The type names no folder of its own.
    EXPECT_EQ(QFileInfo(ShellRegistration::MimePackagePath(info.fileTypeId)).absolutePath(),
              services.DataFolder() + "/mime/packages");
}

// Two application objects in one process play two starts of the program. The first listens; the
// second passes its file on and ends without a window.
TEST_F(ShellOpenTest, AnOpenFromTheDesktopHandsItsFileToTheRunningInstanceAndEnds)
{
    QString cave = WriteFile("cave.qtf", "cave from the shell");
    TextApp first;
    first.SetArguments({});
    ASSERT_TRUE(first.InitInstance());
    // The first instance must listen before the second starts, or there would be nobody to take
    // the file.
    ASSERT_TRUE(first.ShellOpenChannel()->IsListening());
    // Named after the program and this test's settings folder, so no other run answers.
    EXPECT_EQ(first.ShellOpenChannel()->Name(), InstanceChannel::NameFor("Quilltest"));

    TextApp second;
    second.SetArguments({"-shellopen", cave});
    EXPECT_EQ(second.Run(), 0); // a start that did its work
    // The second start neither took over the channel nor built a main window.
    EXPECT_FALSE(second.ShellOpenChannel()->IsListening());
    EXPECT_EQ(second.MainWindow(), nullptr);

    // Asks for the active document anew at each call, since opening the handed file may change
    // which one that is.
    auto doc = [&] { return static_cast<TextDoc*>(first.MainWindow()->GetActiveDocument()); };
    // The file may still be on its way when Run returns, and the first instance takes it in its
    // event loop, so the test waits while events are processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc()->PathName() == cave; }));
    EXPECT_EQ(doc()->text, "cave from the shell");
}

// Without -shellopen a start keeps its file, even though another instance listens.
TEST_F(ShellOpenTest, APlainStartWithAFileOpensAWindowOfItsOwnBesideTheRunningInstance)
{
    QString first = WriteFile("first.qtf", "first");
    QString copy = WriteFile("copy2.qtf", "copy");
    TextApp running;
    running.SetArguments({first});
    ASSERT_TRUE(running.InitInstance());
    ASSERT_TRUE(running.ShellOpenChannel()->IsListening());

    TextApp plain;
    plain.SetArguments({copy});
    ASSERT_TRUE(plain.InitInstance());
    ASSERT_NE(plain.MainWindow(), nullptr);
    EXPECT_EQ(plain.MainWindow()->GetActiveDocument()->PathName(), copy);
    // Gives a file sent by mistake time to arrive; without the wait the last check could pass too
    // early.
    QTest::qWait(100);
    EXPECT_EQ(running.MainWindow()->GetActiveDocument()->PathName(), first);
}

TEST_F(ShellOpenTest, AStartWithAFileOpensItItselfWhenNoInstanceRuns)
{
    QString cave = WriteFile("cave.qtf", "cave");
    // A socket file left behind by an instance that ended answers nobody.
    QString socketFile;
    {
        // Listens only to learn the full path of the socket. The server removes its socket file
        // when it goes out of scope, so a plain file is put at that path below.
        QLocalServer probe;
        ASSERT_TRUE(probe.listen(InstanceChannel::NameFor("Quilltest")));
        socketFile = probe.fullServerName();
    }
    QFile leftOver(socketFile);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    TextApp app;
    app.SetArguments({cave});
    ASSERT_TRUE(app.InitInstance());
    // The leftover file must not keep the new instance from taking the channel.
    EXPECT_TRUE(app.ShellOpenChannel()->IsListening());
    EXPECT_EQ(app.MainWindow()->GetActiveDocument()->PathName(), cave);
}

TEST_F(ShellOpenTest, AStartWithAFileThatCannotBeOpenedEndsWithAFailure)
{
    QString missing = files_.filePath("missing.qtf");
    TextApp app;
    app.SetArguments({missing});
    // The expected message has to be announced before the run that shows it.
    services.messages.Expect("The file " + missing + " could not be opened.");
    // A failed start shows in the exit code: 1 here, where the start that handed over its file
    // gave 0.
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(app.StartFailed());
    EXPECT_EQ(app.MainWindow(), nullptr);
    Settle();
}

TEST_F(ShellOpenTest, AListenerPlantedAtTheOldPlaceInTheTemporaryFolderGetsNothing)
{
    QString cave = WriteFile("cave.qtf", "cave");
    // The channel's own file name, but placed directly in the temporary folder.
    QString oldPlace = QDir::tempPath() + "/" + QFileInfo(InstanceChannel::NameFor("Quilltest")).fileName();
    QLocalServer planted;
    // Clears what an earlier run may have left, which would make listen fail.
    QLocalServer::removeServer(oldPlace);
    ASSERT_TRUE(planted.listen(oldPlace));
    TextApp app;
    // Uses -shellopen because such a start looks for a running instance to hand its file to.
    app.SetArguments({"-shellopen", cave});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.ShellOpenChannel()->IsListening());
    EXPECT_EQ(app.MainWindow()->GetActiveDocument()->PathName(), cave);
    // A connection counts as pending only after the server has seen it in the event loop; without
    // this turn the next check would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_FALSE(planted.hasPendingConnections());
}

TEST_F(ShellOpenTest, TerminationSignalsRemoveTheSocketAndEndTheRun)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TextApp app;
        app.SetArguments({});
        QString socket;
        // Fires once Run turns the event loop. Under the default action the signal would end the
        // test process, so it must not be raised before the run.
        QTimer::singleShot(0, [&] {
            // Noted during the run, so that the same path can be looked up after it.
            socket = app.ShellOpenChannel()->Name();
            EXPECT_TRUE(QFileInfo::exists(socket));
            std::raise(signal);
        });
        // Follows the shell's convention for a process ended by a signal: SIGTERM (15) gives 143,
        // SIGINT (2) gives 130.
        EXPECT_EQ(app.Run(), 128 + signal);
        // Proves that the timer ran; with an empty path the next check would pass by itself.
        EXPECT_FALSE(socket.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(socket));
        // The default action is back once the run is over.
        struct sigaction now {};
        // With a null new action the call only reads the one in force.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

TEST_F(ShellOpenTest, TheDesktopDatabasesAreRebuiltAfterAChangeOnly)
{
    // Stand-ins of the two tools that note how they were called.
    QTemporaryDir bin;
    QString calls = bin.filePath("calls");
    for (QString tool : {"update-mime-database", "update-desktop-database"}) {
        QFile script(bin.filePath(tool));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"${0##*/} $*\" >> '" + calls.toUtf8() + "'\n");
        // Without the execute right the search for the tool would pass over the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    testing_support::ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
    const QString mime = "update-mime-database " + services.DataFolder() + "/mime";
    const QString desktop = "update-desktop-database " + services.DataFolder() + "/applications";

    FileTypeInfo first{"Quilltest", "/opt/quilltest", ".qtf", "Quilltest.Document", "Quilltest Document", {}, {}};
    // Each variant changes one field of the one before: the executable appears only in the desktop
    // entry, the type name only in the MIME package. So each change must call just one tool.
    FileTypeInfo moved = first;
    moved.executable = "/usr/bin/quilltest";
    FileTypeInfo renamed = moved;
    renamed.fileTypeName = "Quilltest File";
    const struct {
        const char* what;
        FileTypeInfo info;
        QStringList calls;
    } steps[] = {
        {"first start", first, {mime, desktop}},
        {"the same again", first, {}},
        {"the program moved", moved, {desktop}},
        {"the type renamed", renamed, {mime}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step starts without a log, so the calls of the step before are not counted again.
        QFile::remove(calls);
        EXPECT_TRUE(ShellRegistration::Register(step.info));
        QString noted = QString::fromUtf8(ReadFile(calls));
        EXPECT_EQ(noted.split('\n', Qt::SkipEmptyParts), step.calls);
    }

    // Without the tools the files are still written.
    QTemporaryDir empty;
    testing_support::ScopedEnvironment nothing("PATH", QFile::encodeName(empty.path()));
    // The files on disk come from the last step and name another executable and type name, so this
    // call really has to write.
    EXPECT_TRUE(ShellRegistration::Register(first));
    EXPECT_TRUE(ReadFile(ShellRegistration::DesktopEntryPath("Quilltest")).contains("Exec=\"/opt/quilltest\""));
}

} // namespace
} // namespace platform::framework_test
