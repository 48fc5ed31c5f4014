// A test run keeps everything Qt writes (the file choosers' history, caches, data, sockets) in
// folders of its own: the user's home stays as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui/services/qt_file_dialog_service.h"

namespace {

constexpr const char* kFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};

// A chooser keeps its history in Qt's own settings file when it closes.
TEST(TestFoldersTest, AChooserKeepsItsHistoryInTheRunsOwnConfiguration)
{
    QTemporaryDir maps;
    QTimer::singleShot(0, [] { qobject_cast<QFileDialog*>(QApplication::activeModalWidget())->reject(); });
    platform::QtFileDialogService().OpenFile({.folder = maps.path()});
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    EXPECT_TRUE(QFileInfo::exists(config + "/QtProject.conf")) << config.toStdString();
    for (const char* folder : kFolders) {
        SCOPED_TRACE(folder);
        QString path = qEnvironmentVariable(folder);
        EXPECT_TRUE(QDir::isAbsolutePath(path));
        EXPECT_FALSE(path.startsWith(QDir::homePath() + "/"));
    }
}

TEST(TestFoldersTest, ARunLeavesTheHomeFolderUntouched)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    for (const char* folder : kFolders) {
        environment.remove(folder);
    }
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TestFoldersTest.AChooser*"});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}

} // namespace
