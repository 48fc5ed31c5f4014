// The recent-file list: kept in the profile, shown in the File menu, opened from there.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "platform/ui/services/profile.h"
#include "platform/ui/app/recent_file_list.h"
#include "platform/ui/services/settings_store.h"
#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

class RecentFilesTest : public FrameworkTest {
protected:
    QStringList MenuTexts(FrameWindow* frame)
    {
        QMenu* file = frame->Menus().at(0);
        emit file->aboutToShow();
        QStringList texts;
        for (QAction* a : file->actions()) {
            int id = MenuBuilder::CommandOf(a);
            if (id >= cmd::kFileMruFirst && id <= cmd::kFileMruLast) {
                texts << a->text() + (a->isEnabled() ? "" : " (disabled)");
            }
        }
        return texts;
    }
};

TEST_F(RecentFilesTest, ListKeepsTheNewestFirstWithoutRepeatsAndSurvivesARestart)
{
    Profile profile("Quilltest");
    RecentFileList list(profile, 3);
    for (const char* name : {"/maps/a.map", "/maps/b.map", "/maps/c.map", "/maps/a.map", "/maps/d.map"}) {
        list.Add(name);
    }
    EXPECT_EQ(list.Paths(), (QStringList{"/maps/d.map", "/maps/a.map", "/maps/c.map"}));

    // Stored as the event loop turns, under the profile's section for the list.
    QCoreApplication::processEvents();
    QSettings stored(SettingsStore::FilePath("Quilltest", false), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Recent File List/File1").toString(), "/maps/d.map");
    EXPECT_EQ(stored.value("Recent File List/File3").toString(), "/maps/c.map");

    Profile again("Quilltest");
    RecentFileList restarted(again, 3);
    EXPECT_EQ(restarted.Paths(), list.Paths());
    // A shorter list reads only as many entries as it keeps.
    RecentFileList shorter(again, 2);
    EXPECT_EQ(shorter.Paths(), (QStringList{"/maps/d.map", "/maps/a.map"}));

    restarted.Remove(1);
    EXPECT_EQ(restarted.Paths(), (QStringList{"/maps/d.map", "/maps/c.map"}));
    Profile third("Quilltest");
    EXPECT_EQ(RecentFileList(third, 3).Paths(), restarted.Paths());
}

TEST_F(RecentFilesTest, MenuTextsNumberTheEntriesAndShortenLongPaths)
{
    Profile profile("Quilltest");
    RecentFileList list(profile, 4);
    list.Add("/maps/R&D.map");
    list.Add("/home/someone/a very long folder name indeed/and another one/level.map");
    list.Add(QDir::currentPath() + "/here.map");
    EXPECT_EQ(list.MenuText(0), "&1 here.map");
    EXPECT_EQ(list.MenuText(1), "&2 /home/.../level.map");
    EXPECT_EQ(list.MenuText(2), "&3 /maps/R&&D.map");
}

TEST_F(RecentFilesTest, OpenedAndSavedFilesJoinTheFileMenuAndOpenFromThere)
{
    QString cave = WriteFile("cave.qtf", "cave");
    QString river = WriteFile("river.qtf", "river");
    {
        TextApp app;
        app.SetArguments({});
        ASSERT_TRUE(app.InitInstance());
        FrameWindow* frame = app.MainWindow();
        EXPECT_EQ(MenuTexts(frame), QStringList{"Recent File (disabled)"});
        app.OpenDocumentFile(cave);
        app.OpenDocumentFile(river);
        EXPECT_EQ(MenuTexts(frame), (QStringList{"&1 " + river, "&2 " + cave}));

        // The second entry opens the cave again and moves it first.
        QAction* second = MenuBuilder::FindAction(frame->menuBar(), cmd::kFileMruFirst + 1);
        ASSERT_NE(second, nullptr);
        second->trigger();
        EXPECT_EQ(frame->GetActiveDocument()->PathName(), cave);
        EXPECT_EQ(MenuTexts(frame), (QStringList{"&1 " + cave, "&2 " + river}));
    }
    // A later run finds the list in the profile; a file that went away is refused when chosen,
    // and the list stays as it was (the file may come back).
    QFile::remove(river);
    TextApp app;
    app.SetArguments({});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.RecentFiles()->Paths(), (QStringList{cave, river}));
    services.messages.Expect({"The file " + river + " could not be opened: it does not exist.", QString("Quilltest"),
                              MessageIcon::kStop, MessageButtons::kOk, kIdOk});
    app.MainWindow()->SendCommand(cmd::kFileMruFirst + 1);
    EXPECT_EQ(app.RecentFiles()->Paths(), (QStringList{cave, river}));
    EXPECT_EQ(MenuTexts(app.MainWindow()), (QStringList{"&1 " + cave, "&2 " + river}));
}

} // namespace
} // namespace platform::framework_test
