// The frame's windows as a user meets them: a damaged map that opens nothing, maps closed in
// either order, the palette after a restart and after its close box, and the Object
// Characteristics window going with the last map.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_ids.h"
#include "editor/model/map_data.h"
#include "editor/model/map_file.h"
#include "editor/model/object_selection.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/object_dialog.h"
#include "editor_fixture.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_line_info.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/instance_channel.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/app/status_bar.h"
#include "platform/ui/app/tool_bar.h"
#include "platform/testing/scripted_messages.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

class FrameWindowsTest : public EditorTest {
protected:
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void ClickButton(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QAbstractButton* ToolButton(int barId, int command) const
    {
        platform::ToolBar* bar = Frame()->FindToolBar(barId);
        return bar ? qobject_cast<QAbstractButton*>(bar->widgetForAction(bar->ButtonAction(command))) : nullptr;
    }
    void ExpectShownMaximised(platform::MdiChildFrame* child)
    {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(Frame()->ActiveChild(), child);
        EXPECT_EQ(Frame()->MdiArea()->activeSubWindow(), child);
        EXPECT_TRUE(child->isMaximized());
        EXPECT_EQ(child->geometry(), Frame()->MdiArea()->viewport()->rect());
        EXPECT_TRUE(Frame()->Palette()->isVisible());
        EXPECT_TRUE(Frame()->Radar()->isVisible());
    }
};

TEST_F(FrameWindowsTest, ADamagedMapOpensNothingAndIsNeverWritten)
{
    StartWithNewMap();
    View()->Map()->Tile(3, 3).SetFloor(1);
    const QString path = Path(QStringLiteral("harbour.map"));
    ASSERT_TRUE(View()->Map()->WriteMapFile(platform::ToFilePath(path).string()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();
    const QByteArray damaged = ReadFile(path);
    MapFileContents contents;
    std::string error;
    ASSERT_FALSE(MapFile::Parse(
        std::span(reinterpret_cast<const uint8_t*>(damaged.constData()), size_t(damaged.size())), contents, error));
    Frame()->SendCommand(platform::cmd::kFileClose);
    Settle();
    ASSERT_EQ(ChildCount(), 0);

    services.messages.Expect(
        QStringLiteral("The map file %1 is damaged and was not read: %2.")
            .arg(platform::FromFilePath(platform::ToFilePath(path).string()), platform::DecodeFileName(error)));
    services.fileDialogs.ExpectOpen(path);
    Frame()->SendCommand(platform::cmd::kFileOpen);
    Settle();
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(Frame()->MenuResource(), ids::kNoMapResource);
    // Nothing to save, and the file stays as it was.
    EXPECT_FALSE(Frame()->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(ReadFile(path), damaged);
    EXPECT_FALSE(Frame()->Palette()->isVisible());
}

// From the command line, or the desktop's open as the first instance: the message, then the
// editor as a start without a file.
TEST_F(FrameWindowsTest, ADamagedMapAtStartLeavesTheEditorOpenWithoutAMap)
{
    const QByteArray damaged("MAP\x01\x02", 5);
    const QString path = Path(QStringLiteral("reef.map"));
    WriteFile(QStringLiteral("reef.map"), damaged);
    MapFileContents contents;
    std::string error;
    ASSERT_FALSE(MapFile::Parse(
        std::span(reinterpret_cast<const uint8_t*>(damaged.constData()), size_t(damaged.size())), contents, error));
    const QString message =
        QStringLiteral("The map file %1 is damaged and was not read: %2.")
            .arg(platform::FromFilePath(platform::ToFilePath(path).string()), platform::DecodeFileName(error));
    for (const QStringList& arguments :
         {QStringList{path}, QStringList{platform::CommandLineInfo::ShellOpenFlag(), path}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        services.messages.Expect(message);
        Start(arguments);
        Settle();
        EXPECT_EQ(ChildCount(), 0);
        EXPECT_TRUE(Frame()->isVisible());
        EXPECT_EQ(Frame()->MenuResource(), ids::kNoMapResource);
        EXPECT_FALSE(Frame()->Palette()->isVisible());
        // The editor goes on as usual: a new map opens.
        app->OnFileNew();
        EXPECT_EQ(ChildCount(), 1);
        EXPECT_EQ(ReadFile(path), damaged);
    }
}

// The desktop hands a damaged map to the editor running without a map: while its message shows,
// the editor shows no map's menu and no map's status texts.
TEST_F(FrameWindowsTest, ADamagedMapFromTheDesktopShowsNoMapBehindItsMessage)
{
    const QByteArray damaged("MAP\x01\x02", 5);
    const QString path = WriteFile(QStringLiteral("reef.map"), damaged);
    MapFileContents contents;
    std::string error;
    ASSERT_FALSE(MapFile::Parse(
        std::span(reinterpret_cast<const uint8_t*>(damaged.constData()), size_t(damaged.size())), contents, error));
    Start();
    ShowActive(*Frame());
    ASSERT_TRUE(app->ShellOpenChannel() && app->ShellOpenChannel()->IsListening());
    platform::StatusBar* bar = Frame()->GetStatusBar();
    auto expectNoMap = [&](const char* when) {
        Frame()->RunIdleUpdate();
        EXPECT_EQ(Frame()->MenuResource(), ids::kNoMapResource) << when;
        EXPECT_EQ(Frame()->ActiveMapView(), nullptr) << when;
        EXPECT_EQ(ChildCount(), 0) << when;
        for (int pane = 1; pane < bar->PaneCount(); ++pane)
            EXPECT_EQ(bar->PaneText(pane).trimmed(), QString()) << when << ", pane " << pane;
    };
    expectNoMap("before");
    platform::testing_support::MessageExpectation message;
    message.text =
        QStringLiteral("The map file %1 is damaged and was not read: %2.")
            .arg(platform::FromFilePath(platform::ToFilePath(path).string()), platform::DecodeFileName(error));
    bool shown = false;
    message.whileShown = [&] {
        shown = true;
        // A modal window of its own, as a message box is, with its event loop.
        QDialog box(Frame());
        box.setModal(true);
        QTimer::singleShot(200, &box, [&] {
            expectNoMap("behind the message");
            box.accept();
        });
        box.exec();
    };
    services.messages.Expect(message);
    platform::InstanceChannel desktop(app->ShellOpenChannel()->Name());
    ASSERT_TRUE(desktop.Forward({path}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }));
    Settle();
    expectNoMap("after OK");
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(ReadFile(path), damaged);
}

TEST_F(FrameWindowsTest, TwoMapsClosedInEitherOrderLeaveTheOtherMaximisedAndShown)
{
    Start();
    for (bool closeFirstMade : {false, true}) {
        SCOPED_TRACE(closeFirstMade ? "the first map closed" : "the second map closed");
        app->OnFileNew();
        app->OnFileNew();
        std::vector<platform::MdiChildFrame*> maps = Frame()->Children();
        ASSERT_EQ(maps.size(), 2u);
        if (closeFirstMade) {
            Frame()->MdiActivate(maps[0]);
            ExpectShownMaximised(maps[0]);
        }
        Frame()->SendCommand(platform::cmd::kFileClose);
        Settle();
        ExpectShownMaximised(maps[closeFirstMade ? 1 : 0]);
        EXPECT_EQ(Frame()->MenuResource(), ids::kMapResource);
        Frame()->SendCommand(platform::cmd::kFileClose);
        Settle();
        EXPECT_EQ(ChildCount(), 0);
        EXPECT_FALSE(Frame()->Palette()->isVisible());
    }
}

// Window > Cascade with one map or two: each map window keeps half the workspace each way and
// its title bar clear of the radar window, which stays above the maps.
TEST_F(FrameWindowsTest, CascadedMapsKeepAUsableSizeBesideTheRadar)
{
    StartWithNewMap();
    for (int maps : {1, 2}) {
        SCOPED_TRACE(maps);
        if (ChildCount() < maps)
            app->OnFileNew();
        ASSERT_EQ(ChildCount(), maps);
        ASSERT_TRUE(Frame()->ActiveChild()->isMaximized());
        ASSERT_TRUE(Frame()->Radar()->isVisible());
        QAction* cascade = platform::MenuBuilder::FindAction(Frame()->menuBar(), platform::cmd::kWindowCascade);
        ASSERT_NE(cascade, nullptr);
        cascade->trigger();
        const QRect area = Frame()->MdiArea()->viewport()->rect();
        const QRect radar = Frame()->Radar()->WindowRect();
        for (platform::MdiChildFrame* map : Frame()->Children()) {
            EXPECT_FALSE(map->isMaximized());
            EXPECT_GE(map->width(), area.width() / 2);
            EXPECT_GE(map->height(), area.height() / 2);
            const QPoint corner = Frame()->MdiArea()->viewport()->mapToGlobal(map->geometry().topLeft());
            EXPECT_FALSE(QRect(corner, QSize(map->width(), 20)).intersects(radar));
        }
        // The view shows many tiles each way, not a strip.
        EXPECT_GE(View()->Geometry().rows.end - View()->Geometry().rows.first, 10);
        EXPECT_GE(View()->Geometry().columns.end - View()->Geometry().columns.first, 10);
        Frame()->ActiveChild()->showMaximized();
    }
}

TEST_F(FrameWindowsTest, AfterARestartThePaletteShowsThePaneOfTheLayerLastShown)
{
    for (CFSViewerPane::Kind kind :
         {CFSViewerPane::kPhysics, CFSViewerPane::kVision, CFSViewerPane::kObjects, CFSViewerPane::kFloors}) {
        SCOPED_TRACE(int(kind));
        StartWithNewMap();
        ClickButton(Frame()->Palette()->Button(kind));
        Stop();
        StartWithNewMap();
        CFSPaletteWnd* palette = Frame()->Palette();
        EXPECT_EQ(palette->CurrentPane(), palette->Pane(kind));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(palette->Button(CFSViewerPane::Kind(k))->isChecked(), k == kind) << k;
        // The pane fills the window under the toolbar.
        const QRect pane(palette->Pane(kind)->mapTo(palette, QPoint(0, 0)), palette->Pane(kind)->size());
        EXPECT_GE(pane.top(),
                  palette->Button(kind)->mapTo(palette, QPoint(0, 0)).y() + palette->Button(kind)->height());
        EXPECT_EQ(pane.bottom(), palette->rect().bottom());
        // Clicking the ticked button leaves it ticked and the tool as it is.
        const int tool = Frame()->Tools().Current();
        ClickButton(palette->Button(kind));
        EXPECT_TRUE(palette->Button(kind)->isChecked());
        EXPECT_EQ(palette->CurrentPane(), palette->Pane(kind));
        EXPECT_EQ(Frame()->Tools().Current(), tool);
    }
}

TEST_F(FrameWindowsTest, AClosedPaletteComesBackFromTheViewMenuAndTheToolbar)
{
    StartWithNewMap();
    CFSPaletteWnd* palette = Frame()->Palette();
    ASSERT_TRUE(palette->isVisible());
    const QRect place = palette->WindowRect();
    QAction* item = platform::MenuBuilder::FindAction(Frame()->menuBar(), ids::kCfsPalette);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->statusTip(), QStringLiteral("Show/hide CFS palette window."));
    QAbstractButton* button = ToolButton(ids::kToolsBar, ids::kCfsPalette);
    ASSERT_NE(button, nullptr);
    Frame()->RunIdleUpdate();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isChecked());

    palette->close();
    EXPECT_FALSE(palette->isVisible());
    Frame()->RunIdleUpdate();
    EXPECT_FALSE(button->isChecked());
    ClickButton(button);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->WindowRect(), place);
    EXPECT_TRUE(button->isChecked());

    palette->close();
    for (QMenu* menu : Frame()->Menus())
        Frame()->UpdateMenu(menu);
    item->trigger();
    EXPECT_TRUE(palette->isVisible());
    item->trigger();
    EXPECT_FALSE(palette->isVisible());

    // Without a map it cannot be shown.
    palette->close();
    Frame()->SendCommand(platform::cmd::kFileClose);
    Settle();
    Frame()->RunIdleUpdate();
    EXPECT_FALSE(button->isEnabled());
}

// Places kept by an earlier session at another scale or on a larger screen: the windows come
// back whole on the screen, moved rather than shrunk, clear of each other and of the map
// view's scroll bars, the palette's toolbar whole; a place the screen cut off stays kept as the
// user gave it, since fitting a window to the room changes only what shows, and one the screen
// holds is kept as the window shows there.
TEST_F(FrameWindowsTest, KeptPlacesOffTheScreenComeBackWholeOnIt)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const auto keep = [](int* kept, const QRect& r) {
        const int values[] = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        std::copy(std::begin(values), std::end(values), kept);
    };
    const auto kept = [](const int* k) { return QRect(QPoint(k[0], k[1]), QPoint(k[2] - 1, k[3] - 1)); };
    struct Case {
        const char* what;
        QRect palette;
        QRect radar;
        // The palette's size as it shows: the one kept where that fits.
        QSize shownSize;
        // The palette's place is kept as it shows, where the screen holds the kept one (moved clear
        // of the radar or the bars, at the least size it takes), not the one the screen cut off.
        bool keptAsShown;
    };
    const Case cases[] = {
        {"almost wholly below the screen", QRect(944, 980, 639, 256), QRect(1250, 300, 200, 200), QSize(639, 256),
         false},
        {"narrower than the toolbar, over the radar", QRect(100, 100, 60, 300), QRect(90, 90, 120, 120), QSize(), true},
        {"over the ends of the view's scroll bars", QRect(630, 760, 639, 256), QRect(0, 0, 0, 0), QSize(639, 256),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithNewMap();
        keep(Frame()->Settings().viewerRect, c.palette);
        keep(Frame()->Settings().radarRect, c.radar);
        Stop();
        StartWithNewMap();
        QCoreApplication::processEvents();
        CFSPaletteWnd* palette = Frame()->Palette();
        // Placed again once the view is laid out: its scroll bars lie where they stay.
        const auto overScrollBars = [&] {
            const QList<QScrollBar*> bars = View()->findChildren<QScrollBar*>();
            return std::any_of(bars.begin(), bars.end(), [&](const QScrollBar* bar) {
                return bar->isVisible() &&
                    palette->WindowRect().intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()));
            });
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !overScrollBars(); }))
            << ::testing::PrintToString(palette->WindowRect());
        const QRect shown = palette->WindowRect();
        EXPECT_TRUE(room.contains(shown)) << ::testing::PrintToString(shown);
        EXPECT_TRUE(room.contains(Frame()->Radar()->WindowRect()))
            << ::testing::PrintToString(Frame()->Radar()->WindowRect());
        EXPECT_FALSE(shown.intersects(Frame()->Radar()->WindowRect()));
        if (c.shownSize.isValid()) {
            EXPECT_EQ(shown.size(), c.shownSize);
        }
        ClickButton(palette->Button(CFSViewerPane::kObjects));
        QWidget* box = palette->Categories();
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(palette->rect().contains(QRect(box->mapTo(palette, QPoint(0, 0)), box->size())));
        EXPECT_EQ(kept(Frame()->Settings().viewerRect), c.keptAsShown ? palette->WindowRect() : c.palette);
        if (!c.radar.isEmpty()) {
            EXPECT_EQ(kept(Frame()->Settings().radarRect), c.radar);
        } else {
            EXPECT_TRUE(room.contains(kept(Frame()->Settings().radarRect)));
        }
        Stop();
    }
}

TEST_F(FrameWindowsTest, TheObjectWindowGoesWithTheLastMap)
{
    BlobImage rocks;
    rocks.Add("rock.cfs", FixtureSprite(32, 32, 1, 1, "Rocks", "", 1));
    rocks.Save(platform::EncodeFileName(Path(QStringLiteral("o_rocks.blo"))));
    StartWithNewMap();
    app->OnFileNew();
    Frame()->Tools().Switch(nullptr, ids::kToolObject);
    LevelObjectRecord rock;
    rock.SetX(100);
    rock.SetY(100);
    View()->Map()->Objects().Insert(rock);
    Click(QPoint(110, 110));
    ObjectDialog* dialog = Frame()->ObjectSettingsDialog();
    ASSERT_TRUE(dialog->Window()->isVisible());

    // Another map still open: the window stays.
    Frame()->MdiActivate(Frame()->Children().front());
    Frame()->SendCommand(platform::cmd::kFileClose);
    Settle();
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_TRUE(dialog->Window()->isVisible());
    // The rock picked up is not back in the map: closed without saving it.
    services.messages.Expect(platform::FrameworkStrings::AskToSave(QStringLiteral("Map2")), platform::kIdNo);
    Frame()->SendCommand(platform::cmd::kFileClose);
    Settle();
    EXPECT_FALSE(dialog->Window()->isVisible());
}

TEST_F(FrameWindowsTest, SetTerrainPhysicsHasItsPrompt)
{
    StartWithNewMap();
    QAction* item = platform::MenuBuilder::FindAction(Frame()->menuBar(), ids::kSetTerrainPhysics);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->statusTip(), QStringLiteral("Sets the physics for the currently selected floor pattern."));
}

} // namespace
} // namespace editor
