// Start-up from the command line, file type registration in the data folder, and a second
// start that hands its file to the instance that runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <optional>

#include "platform/testing/desktop.h"
#include "platform/testing/scoped_environment.h"
#include "platform/ui/app/instance_channel.h"
#include "platform/ui/app/shell_registration.h"
#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

// A program switch of its own, as the blob-directory flag is.
class SwitchCommandLine : public CommandLineInfo {
public:
    // Flags are kept here and do not reach the base class, while plain arguments go on to it,
    // since it sets the file name and the command. The dash is already gone: "-b:/blobs" arrives
    // as "b:/blobs".
    void ParseParam(const QString& param, bool flag, bool last) override
    {
        if (flag) {
            switches << param;
            return;
        }
        CommandLineInfo::ParseParam(param, flag, last);
    }
    QStringList switches;
};

TEST(CommandLineInfoTest, FlagsBeginWithADashAndTheFirstPlainArgumentIsTheFile)
{
    // One command line with the command set before parsing and the state expected after it.
    struct Case {
        QStringList arguments;
        CommandLineInfo::ShellCommand start;
        CommandLineInfo::ShellCommand command;
        QString file;
        QStringList switches;
        bool shellOpen = false;
    };
    using SC = CommandLineInfo::ShellCommand;
    // A file turns either starting command into kFileOpen, and without one the starting command
    // stays. Of "/home/maps/cave.veh" and "second.veh" the first is kept and the second ignored. A
    // flag may stand before or after the file.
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
        // A new parser for each case, as switches and the file name would otherwise carry over
        // from the case before.
        SwitchCommandLine info;
        // Must be set before Parse, which changes the command only when it meets a file.
        info.shellCommand = c.start;
        info.Parse(c.arguments);
        EXPECT_EQ(info.shellCommand, c.command);
        EXPECT_EQ(info.fileName, c.file);
        EXPECT_EQ(info.switches, c.switches);
        EXPECT_EQ(info.shellOpen, c.shellOpen);
    }
}

class ShellOpenTest : public FrameworkTest {};

TEST_F(ShellOpenTest, RegistrationWritesADesktopEntryAndAMimeTypeInTheDataFolder)
{
    TextApp app;
    app.SetArguments({});
    // Starting the application is what registers its file type, so the files compared below exist
    // only after this call.
    ASSERT_TRUE(app.InitInstance());
    QString data = services.DataFolder();
    EXPECT_EQ(ShellRegistration::DataHome(), data);

    QString entry = data + "/applications/quillmarsh-quilltest.desktop";
    QString mime = data + "/mime/packages/x-quillmarsh-quilltest-document.xml";
    QString exec = QCoreApplication::applicationFilePath();
    // The whole text is compared, so a changed order of keys fails too. A launcher puts the chosen
    // file in place of %f, and -shellopen in front of it marks the start as one from the desktop.
    EXPECT_EQ(ReadFile(entry),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Quilltest\n"
              "GenericName=Test Editor\n"
              "Comment=Edit the framework's test files\n"
              "Icon=quillmarsh-quilltest\n"
              "Exec=\"" +
                  exec.toUtf8() +
                  "\" -shellopen %f\n"
                  "MimeType=application/x-quillmarsh-quilltest-document;\n"
                  "Terminal=false\n"
                  "Categories=Development;\n"
                  "StartupWMClass=" +
                  ShellRegistration::WindowClass(exec).toUtf8() + "\n");
    // The type named here has to be the one in the entry's MimeType line, or the desktop would not
    // link the files to the program.
    EXPECT_EQ(ReadFile(mime),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-quillmarsh-quilltest-document\">\n"
              "    <comment>Quilltest Document</comment>\n"
              "    <icon name=\"application-x-quillmarsh-quilltest-document\"/>\n"
              "    <sub-class-of type=\"text/plain\"/>\n"
              "    <glob pattern=\"*.qtf\" weight=\"10\"/>\n"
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
    FileTypeInfo gearsmith{"Gearsmith",
                           "/opt/kestrion/bin/gearsmith",
                           ".itm",
                           "Gearsmith.Document",
                           "Gearsmith Document",
                           {},
                           {},
                           "Item Editor",
                           "Edit the item files of Kestrion",
                           "text/plain"};
    // A generic extension with a low claim; the level editor's window class is its file's name.
    FileTypeInfo editor{"Editor",
                        "/opt/kestrion/bin/editor",
                        ".map",
                        "Editor.Document",
                        "Editor Document",
                        {},
                        {},
                        "Level Editor",
                        "Edit and compile the levels of Kestrion",
                        {},
                        10};
    // The lower-case application name forms the file names: "Gearsmith" is compared with
    // quillmarsh-gearsmith.desktop and x-quillmarsh-gearsmith-document.xml.
    for (const FileTypeInfo& info : {gearsmith, editor}) {
        SCOPED_TRACE(info.application.toStdString());
        const QString slug = info.application.toLower();
        QByteArray entry = ReadFile(KES_TEST_DATA "/quillmarsh-" + slug + ".desktop");
        // The packaged entry holds @PREFIX@ where the install folder goes. Filling in
        // /opt/kestrion makes the texts equal only because both executables above lie under that
        // folder.
        EXPECT_EQ(ShellRegistration::DesktopEntry(info).toUtf8(), entry.replace("@PREFIX@", "/opt/kestrion"));
        EXPECT_EQ(ShellRegistration::MimePackage(info).toUtf8(),
                  ReadFile(KES_TEST_DATA "/x-quillmarsh-" + slug + "-document.xml"));
    }
}

TEST_F(ShellOpenTest, AwkwardNamesAreQuotedAndEscapedInTheFiles)
{
    FileTypeInfo info{"R&D \"Tools\"", "/opt/my $tools/50% `ed`\\bin", ".r&d", "R&D.Doc/../x", "R&D <Doc>", {}, {}};
    QString entry = ShellRegistration::DesktopEntry(info);
    // Two layers of escaping apply. Quoting an Exec argument puts a backslash before $, ` and \,
    // and then the entry's string format doubles each backslash. So $ stands in the file as \\$
    // and a single backslash as four. A percent sign is doubled, because a single one would begin
    // a field code such as %f.
    EXPECT_TRUE(entry.contains("Exec=\"/opt/my \\\\$tools/50%% \\\\`ed\\\\`\\\\\\\\bin\" -shellopen %f\n"));
    // The type id is lower-cased and each character other than a letter or digit becomes a dash:
    // "R&D.Doc/../x" gives "r-d-doc----x", the four dashes at the end standing for "/../".
    EXPECT_TRUE(entry.contains("MimeType=application/x-quillmarsh-r-d-doc----x;\n"));
    QString mime = ShellRegistration::MimePackage(info);
    // The MIME package is XML, so & and < have to be written as entities in the type's name as
    // well as in the pattern.
    EXPECT_TRUE(mime.contains("<comment>R&amp;D &lt;Doc&gt;</comment>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.r&amp;d\"/>"));
    // The type names no folder of its own.
    EXPECT_EQ(QFileInfo(ShellRegistration::MimePackagePath(info.fileTypeId)).absolutePath(),
              services.DataFolder() + "/mime/packages");
}

TEST_F(ShellOpenTest, AnOpenFromTheDesktopHandsItsFileToTheRunningInstanceAndEnds)
{
    QString cave = WriteFile("cave.qtf", "cave from the shell");
    TextApp first;
    first.SetArguments({});
    ASSERT_TRUE(first.InitInstance());
    // The second start below can only hand over its file if this instance is already listening.
    ASSERT_TRUE(first.ShellOpenChannel()->IsListening());
    // Named after the program and this test's settings folder, so no other run answers.
    EXPECT_EQ(first.ShellOpenChannel()->Name(), InstanceChannel::NameFor("Quilltest"));

    TextApp second;
    second.SetArguments({"-shellopen", cave});
    // Run returns without entering a session of its own: the second application neither listens
    // nor gets a main window, which the next two checks confirm.
    EXPECT_EQ(second.Run(), 0); // a start that did its work
    EXPECT_FALSE(second.ShellOpenChannel()->IsListening());
    EXPECT_EQ(second.MainWindow(), nullptr);

    // Looks the document up anew on each call, because opening the handed-over file can change
    // which document is active.
    auto doc = [&] { return static_cast<TextDoc*>(first.MainWindow()->GetActiveDocument()); };
    // Both applications live in one thread, so the first one takes in the file only when the event
    // loop turns; checking at once could come too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc()->PathName() == cave; }));
    EXPECT_EQ(doc()->text, "cave from the shell");
}

TEST_F(ShellOpenTest, APlainStartWithAFileOpensAWindowOfItsOwnBesideTheRunningInstance)
{
    QString first = WriteFile("first.qtf", "first");
    QString copy = WriteFile("copy2.qtf", "copy");
    TextApp running;
    running.SetArguments({first});
    ASSERT_TRUE(running.InitInstance());
    ASSERT_TRUE(running.ShellOpenChannel()->IsListening());

    TextApp plain;
    // No -shellopen here: that flag, not the file argument, makes a start look for a running
    // instance.
    plain.SetArguments({copy});
    ASSERT_TRUE(plain.InitInstance());
    ASSERT_NE(plain.MainWindow(), nullptr);
    EXPECT_EQ(plain.MainWindow()->GetActiveDocument()->PathName(), copy);
    // Nothing reaches the running instance while both turn their event loops.
    EXPECT_FALSE(platform::testing_support::TurnUntil(
        [&] { return running.MainWindow()->GetActiveDocument()->PathName() != first; }, 10));
    EXPECT_EQ(running.MainWindow()->GetActiveDocument()->PathName(), first);
}

TEST_F(ShellOpenTest, AStartWithAFileOpensItItselfWhenNoInstanceRuns)
{
    QString cave = WriteFile("cave.qtf", "cave");
    // A socket file left behind by an instance that ended answers nobody.
    QString socketFile;
    {
        // The probe listens only to learn the full path of the socket. It closes at the end of the
        // block, which frees the path for the file left there on purpose.
        QLocalServer probe;
        ASSERT_TRUE(probe.listen(InstanceChannel::NameFor("Quilltest")));
        socketFile = probe.fullServerName();
    }
    // An ordinary file now occupies the socket's path. Listening on a taken path fails, so the
    // check that the application listens shows that it cleared the file away first.
    QFile leftOver(socketFile);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    TextApp app;
    app.SetArguments({cave});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.ShellOpenChannel()->IsListening());
    EXPECT_EQ(app.MainWindow()->GetActiveDocument()->PathName(), cave);
}

TEST_F(ShellOpenTest, AStartWithAFileThatCannotBeOpenedEndsWithAFailure)
{
    QString missing = files_.filePath("missing.qtf");
    TextApp app;
    app.SetArguments({missing});
    // The expected message has to be announced before Run, since it is shown during the start.
    services.messages.Expect("The file " + missing + " could not be opened: it does not exist.");
    // A start that could not open its file returns 1, where a start that handed its file over
    // returns 0. Neither has a main window, so the exit code tells them apart.
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(app.StartFailed());
    EXPECT_EQ(app.MainWindow(), nullptr);
    Settle();
}

TEST_F(ShellOpenTest, AListenerPlantedAtTheOldPlaceInTheTemporaryFolderGetsNothing)
{
    QString cave = WriteFile("cave.qtf", "cave");
    // The channel's name is a full path. Only its last part is used here, joined to the temporary
    // folder, which gives a socket of the same name in a different place.
    QString oldPlace = QDir::tempPath() + "/" + QFileInfo(InstanceChannel::NameFor("Quilltest")).fileName();
    QLocalServer planted;
    // Clears a socket left by an earlier run that did not end normally, as it would make listen
    // fail.
    QLocalServer::removeServer(oldPlace);
    ASSERT_TRUE(planted.listen(oldPlace));
    TextApp app;
    // With -shellopen the start does look for an instance to take its file. It has to find none
    // and open the file itself.
    app.SetArguments({"-shellopen", cave});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.ShellOpenChannel()->IsListening());
    EXPECT_EQ(app.MainWindow()->GetActiveDocument()->PathName(), cave);
    // A connection would show up only once the event loop has turned, so the check after this
    // would prove little without it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(planted.hasPendingConnections());
}

TEST_F(ShellOpenTest, TerminationSignalsRemoveTheSocketAndEndTheRun)
{
    // Each signal gets an application of its own, because the first run has ended by the time the
    // second signal is raised.
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TextApp app;
        app.SetArguments({});
        QString socket;
        // A zero timer fires only once the event loop runs, so the signal is raised inside Run,
        // when the socket exists and the application is ready for it.
        QTimer::singleShot(0, [&] {
            socket = app.ShellOpenChannel()->Name();
            EXPECT_TRUE(QFileInfo::exists(socket));
            std::raise(signal);
        });
        // The usual shell convention for a run ended by a signal: SIGTERM is 15 and gives 143,
        // SIGINT is 2 and gives 130.
        EXPECT_EQ(app.Run(), 128 + signal);
        // Shows that the timer did run; with an empty name the check after this one would pass
        // without proving anything.
        EXPECT_FALSE(socket.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(socket));
        // The default action is back once the run is over.
        struct sigaction now {};
        // With a null new action the call changes nothing and only reads the present one.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// Creates missing folders on the way. A failed ASSERT leaves only this helper, not the test that
// called it.
void WriteFileAt(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program file that is there, in a folder of the test's own.
QString MakeProgram(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Links in the path are resolved, so that the result can be compared directly with the program
    // EntryProgram finds, even if the temporary folder is reached through a link.
    return QFileInfo(path).canonicalFilePath();
}

TEST_F(ShellOpenTest, TheProgramAnEntryStartsIsItsFirstExecArgumentWhenItIsThere)
{
    QTemporaryDir folder;
    // The last separator is the slash before "50%": the folder is "my $tools", and the backslash
    // belongs to the file's name.
    const QString awkward = MakeProgram(folder.filePath("my $tools/50% `ed`\\bin"));
    const QString plain = MakeProgram(folder.filePath("plain"));
    FileTypeInfo info{"Quilltest", awkward, ".qtf", "Quilltest.Document", "Quilltest Document", {}, {}};
    // An empty program means that the entry starts nothing that is there. A bare name such as sh
    // is searched on the PATH, and a key counts only in the [Desktop Entry] group and under
    // exactly the name Exec.
    const struct {
        const char* what;
        QByteArray entry;
        QString program;
    } cases[] = {
        {"as this program writes it", ShellRegistration::DesktopEntry(info).toUtf8(), awkward},
        {"unquoted, with arguments", "[Desktop Entry]\nExec=" + plain.toUtf8() + " -shellopen %f\n", plain},
        {"blanks around the key", "[Desktop Entry]\nExec = \"" + plain.toUtf8() + "\"\n", plain},
        {"a name found on the PATH", "[Desktop Entry]\nExec=sh -c true\n", QFileInfo("/bin/sh").canonicalFilePath()},
        {"a program that is gone", "[Desktop Entry]\nExec=\"" + folder.filePath("gone").toUtf8() + "\" %f\n", ""},
        {"a folder", "[Desktop Entry]\nExec=" + folder.path().toUtf8() + "\n", ""},
        {"an unterminated quote", "[Desktop Entry]\nExec=\"" + plain.toUtf8() + "\n", ""},
        {"only an action's command", "[Desktop Entry]\nName=x\n[Desktop Action New]\nExec=" + plain.toUtf8() + "\n",
         ""},
        {"a key that only begins with Exec", "[Desktop Entry]\nExecutable=" + plain.toUtf8() + "\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShellRegistration::EntryProgram(c.entry), c.program);
    }
}

TEST_F(ShellOpenTest, AnInstalledProgramOrAnotherProgramsEntryIsNeverShadowedOrReplaced)
{
    QTemporaryDir folder;
    // Two programs that exist and one path that does not: Register treats a user's entry
    // differently depending on whether its program is still there.
    const QString self = MakeProgram(folder.filePath("build/quilltest"));
    const QString other = MakeProgram(folder.filePath("installed/quilltest"));
    const QString gone = folder.filePath("removed/quilltest");
    FileTypeInfo info{"Quilltest",          self,          ".qtf",       "Quilltest.Document",
                      "Quilltest Document", "<svg id=1/>", "<svg id=2/>"};
    const QString userEntry = ShellRegistration::DesktopEntryPath("Quilltest");
    // The cases below use positions in this list: 0 is the entry, 1 the MIME package, 2 the
    // program's icon and 3 the document's icon.
    const QStringList userFiles = {userEntry, ShellRegistration::MimePackagePath(info.fileTypeId),
                                   ShellRegistration::ProgramIconPath("Quilltest"),
                                   ShellRegistration::DocumentIconPath(info.fileTypeId)};
    const QString installedEntry = services.SystemDataFolder() + "/applications/quillmarsh-quilltest.desktop";
    // Gives the entry that Register would write for the same file type if another program were
    // asking.
    auto entryFor = [&](const QString& program) {
        FileTypeInfo named = info;
        named.executable = program;
        return ShellRegistration::DesktopEntry(named).toUtf8();
    };
    // The outcomes for the user's own files: written anew, left as they were, or none there
    // afterwards.
    enum class Then { kWritten, kLeft, kNothing };
    // Two questions decide, in this order. If the user's entry starts another program that still
    // exists, it is left, installed or not. Otherwise an installed entry means that no user files
    // may remain, as they would shadow it, and without one they are written. So with "gone" as the
    // user's program the result is kNothing when installed and kWritten when not.
    const struct {
        const char* what;
        bool installed;
        QString userProgram; // empty: no user entry
        Then then;
    } cases[] = {
        {"nothing there", false, {}, Then::kWritten},
        {"installed", true, {}, Then::kNothing},
        {"installed, a user entry of a removed build", true, gone, Then::kNothing},
        {"installed, an old user entry of this build", true, self, Then::kNothing},
        {"installed, a user entry of another program that is there", true, other, Then::kLeft},
        {"a user entry of another program that is there", false, other, Then::kLeft},
        {"a user entry of a program that is gone", false, gone, Then::kWritten},
        {"an old user entry of this program", false, self, Then::kWritten},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are emptied, so that no case sees files of the one before.
        QDir(services.DataFolder()).removeRecursively();
        QDir(services.SystemDataFolder()).removeRecursively();
        if (c.installed) {
            // The installed entry starts a program other than this one; it counts as an
            // installation all the same.
            WriteFileAt(installedEntry, entryFor(other));
        }
        QByteArray before;
        if (!c.userProgram.isEmpty()) {
            before = entryFor(c.userProgram);
            // The name is changed so that this entry differs from what Register writes. If the two
            // were equal, a rewritten file could not be told from one left alone.
            if (c.userProgram == self) {
                before.replace("Name=Quilltest", "Name=Old Quilltest");
            }
            for (const QString& file : userFiles) {
                // The other three files get the text "old", which shows later whether they were
                // replaced, kept or removed.
                WriteFileAt(file, file == userEntry ? before : QByteArray("old"));
            }
        }

        // Leaving another program's entry alone and removing the user's files count as success
        // too.
        EXPECT_TRUE(ShellRegistration::Register(info));

        switch (c.then) {
        case Then::kWritten:
            EXPECT_EQ(ReadFile(userEntry), ShellRegistration::DesktopEntry(info).toUtf8());
            EXPECT_EQ(ReadFile(userFiles[1]), ShellRegistration::MimePackage(info).toUtf8());
            EXPECT_EQ(ReadFile(userFiles[2]), "<svg id=1/>");
            break;
        case Then::kLeft:
            // Neither the entry nor the type may change: the user's files are left together, not
            // one by one.
            EXPECT_EQ(ReadFile(userEntry), before);
            EXPECT_EQ(ReadFile(userFiles[1]), "old");
            break;
        case Then::kNothing:
            for (const QString& file : userFiles) {
                // Checks all four files, including those this case wrote beforehand, so leftovers
                // must have been deleted and not just skipped.
                EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
            }
            break;
        }
        // Registration never touches the installed entry. Where none was written the file has to
        // be absent still, which reads as empty.
        EXPECT_EQ(ReadFile(installedEntry), c.installed ? entryFor(other) : QByteArray());
    }
}

TEST_F(ShellOpenTest, TheSystemDataFoldersAreTheDesktopsOwnWithoutTheUsers)
{
    // An unset and an empty variable both give the two standard folders. In the third case the
    // trailing slash is dropped, "relative" and the empty part are skipped, and the second
    // /usr/share is a repeat, which leaves two of the five parts.
    const struct {
        std::optional<QByteArray> dirs;
        QStringList folders;
    } cases[] = {
        {std::nullopt, {"/usr/local/share", "/usr/share"}},
        {"", {"/usr/local/share", "/usr/share"}},
        {"/opt/kes/share/:relative:/usr/share::/usr/share", {"/opt/kes/share", "/usr/share"}},
        // The user's own folder listed there is no installation.
        {services.DataFolder().toUtf8() + ":/usr/share", {"/usr/share"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dirs.value_or("unset").toStdString());
        testing_support::ScopedEnvironment dirs("XDG_DATA_DIRS", c.dirs);
        EXPECT_EQ(ShellRegistration::SystemDataFolders(), c.folders);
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
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    testing_support::ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
    const QString mime = "update-mime-database " + services.DataFolder() + "/mime";
    const QString desktop = "update-desktop-database " + services.DataFolder() + "/applications";

    FileTypeInfo first{"Quilltest", "/opt/quilltest", ".qtf", "Quilltest.Document", "Quilltest Document", {}, {}};
    // Each variant changes one field of the one before. The program's path appears only in the
    // desktop entry and the type's name only in the MIME package, so each change should call for
    // just one of the tools.
    FileTypeInfo moved = first;
    moved.executable = "/usr/bin/quilltest";
    FileTypeInfo renamed = moved;
    renamed.fileTypeName = "Quilltest File";
    // The order matters, since each step is measured against the files the step before left
    // behind. Run alone, "the same again" would be a first start and call both tools.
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
        // The notes start afresh for each step. If no tool is called the file does not exist,
        // reads as empty and gives an empty list.
        QFile::remove(calls);
        EXPECT_TRUE(ShellRegistration::Register(step.info));
        QString noted = QString::fromUtf8(ReadFile(calls));
        EXPECT_EQ(noted.split('\n', Qt::SkipEmptyParts), step.calls);
    }

    // Without the tools the files are still written.
    QTemporaryDir empty;
    testing_support::ScopedEnvironment nothing("PATH", QFile::encodeName(empty.path()));
    // The files on disk still describe the renamed type and the moved program, so going back to
    // the first description gives Register something to write.
    EXPECT_TRUE(ShellRegistration::Register(first));
    EXPECT_TRUE(ReadFile(ShellRegistration::DesktopEntryPath("Quilltest")).contains("Exec=\"/opt/quilltest\""));
}

} // namespace
} // namespace platform::framework_test
