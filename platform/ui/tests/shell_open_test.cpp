// Start-up from the command line, file type registration in the data folder, and a second
// start that hands its file to the instance that runs.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocalServer>
#include <QTest>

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
    struct Case {
        QStringList arguments;
        CommandLineInfo::ShellCommand start;
        CommandLineInfo::ShellCommand command;
        QString file;
        QStringList switches;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        SwitchCommandLine info;
        info.shellCommand = c.start;
        info.Parse(c.arguments);
        EXPECT_EQ(info.shellCommand, c.command);
        EXPECT_EQ(info.fileName, c.file);
        EXPECT_EQ(info.switches, c.switches);
    }
}

class ShellOpenTest : public FrameworkTest {};

TEST_F(ShellOpenTest, RegistrationWritesADesktopEntryAndAMimeTypeInTheDataFolder)
{
    TextApp app;
    app.SetArguments({});
    ASSERT_TRUE(app.InitInstance());
    QString data = services.DataFolder();
    EXPECT_EQ(ShellRegistration::DataHome(), data);

    QString entry = data + "/applications/quillmarsh-quilltest.desktop";
    QString mime = data + "/mime/packages/x-quillmarsh-quilltest-document.xml";
    QString exec = QCoreApplication::applicationFilePath();
    EXPECT_EQ(ReadFile(entry), "[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=Quilltest\n"
                               "Exec=\"" + exec.toUtf8() + "\" %f\n"
                               "MimeType=application/x-quillmarsh-quilltest-document;\n"
                               "Terminal=false\n"
                               "NoDisplay=true\n");
    EXPECT_EQ(ReadFile(mime), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                              "  <mime-type type=\"application/x-quillmarsh-quilltest-document\">\n"
                              "    <comment>Quilltest Document</comment>\n"
                              "    <glob pattern=\"*.qtf\"/>\n"
                              "  </mime-type>\n"
                              "</mime-info>\n");
}

TEST_F(ShellOpenTest, AwkwardNamesAreQuotedAndEscapedInTheFiles)
{
    FileTypeInfo info{"R&D \"Tools\"", "/opt/my $tools/50% `ed`\\bin", ".r&d", "R&D.Doc/../x", "R&D <Doc>"};
    QString entry = ShellRegistration::DesktopEntry(info);
    EXPECT_TRUE(entry.contains("Exec=\"/opt/my \\\\$tools/50%% \\\\`ed\\\\`\\\\\\\\bin\" %f\n"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-quillmarsh-r-d-doc----x;\n"));
    QString mime = ShellRegistration::MimePackage(info);
    EXPECT_TRUE(mime.contains("<comment>R&amp;D &lt;Doc&gt;</comment>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.r&amp;d\"/>"));
    // The type names no folder of its own.
    EXPECT_EQ(QFileInfo(ShellRegistration::MimePackagePath(info.fileTypeId)).absolutePath(),
              services.DataFolder() + "/mime/packages");
}

TEST_F(ShellOpenTest, ASecondStartWithAFileHandsItToTheFirstAndEnds)
{
    QString cave = WriteFile("cave.qtf", "cave from the shell");
    TextApp first;
    first.SetArguments({});
    ASSERT_TRUE(first.InitInstance());
    ASSERT_TRUE(first.ShellOpenChannel()->IsListening());
    // Named after the program and this test's settings folder, so no other run answers.
    EXPECT_EQ(first.ShellOpenChannel()->Name(), InstanceChannel::NameFor("Quilltest"));

    TextApp second;
    second.SetArguments({cave});
    EXPECT_FALSE(second.InitInstance());
    EXPECT_FALSE(second.ShellOpenChannel()->IsListening());
    EXPECT_EQ(second.MainWindow(), nullptr);

    auto doc = [&] { return static_cast<TextDoc*>(first.MainWindow()->GetActiveDocument()); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc()->PathName() == cave; }));
    EXPECT_EQ(doc()->text, "cave from the shell");
}

TEST_F(ShellOpenTest, AStartWithAFileOpensItItselfWhenNoInstanceRuns)
{
    QString cave = WriteFile("cave.qtf", "cave");
    // A socket file left behind by an instance that ended answers nobody.
    QString socketFile;
    {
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
    EXPECT_TRUE(app.ShellOpenChannel()->IsListening());
    EXPECT_EQ(app.MainWindow()->GetActiveDocument()->PathName(), cave);
}

TEST_F(ShellOpenTest, AStartWithAFileThatCannotBeOpenedEnds)
{
    QString missing = files_.filePath("missing.qtf");
    TextApp app;
    app.SetArguments({missing});
    services.messages.Expect("The file " + missing + " could not be opened.");
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.MainWindow(), nullptr);
    Settle();
}

} // namespace
} // namespace platform::framework_test
