// The level editor as a program: its start-up orders, several maps open at once, the settings
// table, tool switching, the commands' update rules, saving and compiling through the frame.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <QSettings>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_ids.h"
#include "editor/model/level_compiler.h"
#include "editor/model/map_renderer.h"
#include "editor/model/map_data.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor_fixture.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/tool_bar.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/status_bar.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"

using namespace editor::model;

namespace editor {
namespace {

using platform::testing_support::MessageExpectation;

class EditorProgramTest : public EditorTest {
protected:
    // The enabled state and tick of a command as its update handlers leave them.
    std::pair<bool, int> UpdateOf(int id)
    {
        const platform::CommandUi ui = Frame()->UpdateCommand(id);
        return {ui.Enabled(), ui.Check().value_or(0)};
    }

    // Written between two runs, as another run of the program would leave it.
    void WriteSettings(std::initializer_list<std::pair<const char*, int>> values)
    {
        Stop();
        platform::Application writer;
        writer.SetRegistryKey(QStringLiteral("Quillmarsh"));
        for (auto [key, value] : values)
            writer.WriteProfileInt(QStringLiteral("Settings"), QString::fromLatin1(key), value);
    }
};

TEST_F(EditorProgramTest, EveryToolbarButtonShowsAPictureOfItsOwnAndTheWindowsTheirIcons)
{
    Start({Path("missing.map")});
    std::vector<QImage> pictures;
    for (int barId : {ids::kMainBar, ids::kToolsBar, ids::kAlignBar}) {
        platform::ToolBar* bar = Frame()->FindToolBar(barId);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        for (QAction* action : bar->actions()) {
            if (action->isSeparator())
                continue;
            SCOPED_TRACE(action->toolTip().toStdString());
            QImage picture = action->icon().pixmap(16, 16).toImage();
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(std::count(pictures.begin(), pictures.end(), picture), 0);
            pictures.push_back(picture);
        }
    }
    // The main window the program's icon, a map's window its documents' icon.
    QImage program = platform::Resources::Icon(platform::kProgramIcon).pixmap(32, 32).toImage();
    QImage document = platform::Resources::Icon(platform::kDocumentIcon).pixmap(32, 32).toImage();
    ASSERT_FALSE(program.isNull() || document.isNull());
    EXPECT_NE(program, document);
    EXPECT_EQ(Frame()->windowIcon().pixmap(32, 32).toImage(), program);
    EXPECT_EQ(Frame()->ActiveChild()->windowIcon().pixmap(32, 32).toImage(), document);
}

TEST_F(EditorProgramTest, StartsWithoutAMapAndOpensMapsInMaximisedChildren)
{
    Start();
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(Frame()->MenuResource(), ids::kNoMapResource);
    EXPECT_FALSE(Frame()->Radar()->isVisible());
    // The error log is made empty in the working folder.
    EXPECT_TRUE(QFile::exists(Path("Editor Error Log.txt")));

    // A missing file opens as an empty map named after it, without a message.
    Start({Path("missing.map")});
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_EQ(Doc()->Title(), QStringLiteral("missing.map"));
    EXPECT_TRUE(Frame()->ActiveChild()->isMaximized());
    EXPECT_FALSE(Frame()->ActiveChild()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Frame()->MenuResource(), ids::kMapResource);
    EXPECT_TRUE(Frame()->Radar()->isVisible());
    ASSERT_NE(View()->Map(), nullptr);
    EXPECT_EQ(View()->Geometry().columns.first, 0);
    EXPECT_EQ(View()->Geometry().rows.first, 0);
}

TEST_F(EditorProgramTest, RadarWindowShowsWhileAnyMapIsOpen)
{
    Start();
    app->OnFileNew();
    app->OnFileNew();
    ASSERT_EQ(ChildCount(), 2);
    EXPECT_EQ(Frame()->OpenViewCount(), 2);
    EXPECT_TRUE(Frame()->ActiveChild()->isMaximized());
    EXPECT_TRUE(Frame()->Radar()->isVisible());

    Frame()->ActiveChild()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_TRUE(Frame()->Radar()->isVisible());

    Frame()->Children().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_FALSE(Frame()->Radar()->isVisible());
    EXPECT_EQ(Frame()->OpenViewCount(), 0);
}

TEST_F(EditorProgramTest, SettingsAreBroughtIntoRangeAndWrittenBack)
{
    WriteSettings({{"TilePhysicsDisplay", 1},
                   {"TileVisionDisplay", 1},
                   {"TileFloorDisplay", 1},
                   {"FloorDimensions", 200},
                   {"ObjectDimensions", 12},
                   {"CurrentTool", 7000},
                   {"RadarWndLeft", 100},
                   {"RadarWndRight", 5000},
                   {"FlagsRedBackColor", 300},
                   {"FlagsGrnGridColor", -4}});
    Start();
    const EditorSettings& s = Frame()->Settings();
    EXPECT_TRUE(s.tilePhysicsDisplay);
    EXPECT_FALSE(s.tileVisionDisplay);
    EXPECT_FALSE(s.tileFloorDisplay);
    EXPECT_EQ(s.floorDimensions, 128);
    EXPECT_EQ(s.objectDimensions, 40);
    EXPECT_EQ(s.currentTool, ids::kToolFloor);
    EXPECT_EQ(s.radarRect[2], 2148);
    EXPECT_EQ(s.flagsBackColor[0], 255);
    EXPECT_EQ(s.flagsGridColor[1], 0);
    EXPECT_EQ(s.gridWidth, 30);
    EXPECT_EQ(s.gridHeight, 21);

    // Floor over vision when physics is off.
    Frame()->Tools().Switch(nullptr, ids::kToolFill);
    Frame()->Settings().tilePhysicsDisplay = false;
    Frame()->Settings().tileVisionDisplay = true;
    Frame()->Settings().tileFloorDisplay = true;
    Stop();
    Start();
    EXPECT_TRUE(Frame()->Settings().tileFloorDisplay);
    EXPECT_FALSE(Frame()->Settings().tileVisionDisplay);
    EXPECT_EQ(app->GetProfileInt(QStringLiteral("Settings"), QStringLiteral("FloorDimensions"), 0), 128);
    // The fill tool is never stored.
    EXPECT_EQ(app->GetProfileInt(QStringLiteral("Settings"), QStringLiteral("CurrentTool"), 0), ids::kToolFloor);
}

// The forty-odd settings the editor keeps are written once as it ends, however it is asked to end.
TEST_F(EditorProgramTest, EachEndingWritesTheSettingsOnce)
{
    ExpectEachEndingWritesTheSettingsOnce({});
}

// From the first start on, the palette's ticked pane says which tool the left button is: with
// fresh settings, after the fill tool was current at the end (stored as the floors) and with a
// stored tool no pane shows, the floors show and the tile tool is current. A floor picked there
// fills a band at once, and pressing Floors again changes nothing.
TEST_F(EditorProgramTest, TheFirstStartWorksWithThePaneThePaletteShows)
{
    BlobImage floors;
    floors.Add("sand.cfs", FixtureSprite(16, 16, 1, 1, "", "", 4));
    floors.Add("mud.cfs", FixtureSprite(16, 16, 1, 1, "", "", 5));
    floors.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/f_ground.blo")));
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> stored;
    };
    const Case cases[] = {
        {"fresh settings", {}},
        {"the fill tool at the last exit", {{"CurrentTool", ids::kToolFloor}, {"TileFloorDisplay", 1}}},
        {"a tool without a pane", {{"CurrentTool", 5500}, {"TileFloorDisplay", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.stored.empty())
            for (auto [key, value] : c.stored)
                WriteSettings({{key, value}});
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
        CFSPaletteWnd* palette = Frame()->Palette();
        palette->resize(400, 260);
        QCoreApplication::processEvents();
        ASSERT_EQ(palette->CurrentPane(), palette->Pane(CFSViewerPane::kFloors));
        EXPECT_TRUE(palette->Button(CFSViewerPane::kFloors)->isChecked());
        EXPECT_EQ(UpdateOf(ids::kSetTerrainPhysics).first, true) << "the floors' own command";

        // The second floor pattern picked in the palette, a band dragged over the map, the right
        // button inside it: the band takes the floor.
        QTest::mouseClick(palette->Pane(CFSViewerPane::kFloors)->Screen(), Qt::LeftButton, {}, QPoint(1, 42));
        ASSERT_EQ(Session()->CurrentFloor(), 1);
        const int column = View()->Geometry().columns.first, row = View()->Geometry().rows.first;
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(2 * 16 + 4, 2 * 16 + 4));
        // The band ends on the corner of the tile past it.
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(6 * 16 + 2, 5 * 16 + 2));
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(6 * 16 + 2, 5 * 16 + 2));
        ASSERT_TRUE(Session()->HasTileSelection());
        Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(3 * 16 + 4, 3 * 16 + 4));
        Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(3 * 16 + 4, 3 * 16 + 4));
        for (const auto& [dx, dy] : {std::pair{2, 2}, std::pair{5, 4}})
            EXPECT_EQ(Session()->Map().Tile(column + dx, row + dy).Floor(), 1) << dx;
        EXPECT_EQ(Session()->Map().Tile(column + 6, row + 2).Floor(), 0);
        EXPECT_TRUE(Doc()->IsModified());

        // Floors again: the same pane, the same tool; the right button elsewhere paints that
        // tile alone.
        QTest::mouseClick(palette->Button(CFSViewerPane::kFloors), Qt::LeftButton);
        EXPECT_TRUE(palette->Button(CFSViewerPane::kFloors)->isChecked());
        EXPECT_EQ(Frame()->Tools().Current(), ids::kToolTile);
        Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(9 * 16 + 4, 9 * 16 + 4));
        Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(9 * 16 + 4, 9 * 16 + 4));
        EXPECT_EQ(Session()->Map().Tile(column + 9, row + 9).Floor(), 1);
        Doc()->SetModifiedFlag(false);
    }
}

TEST_F(EditorProgramTest, CategoriesSwitchToTheTileToolWithTheirLayerShown)
{
    Start();
    // Without a map nothing changes.
    Frame()->SelectTool(ids::kToolPhysics);
    EXPECT_FALSE(Frame()->Settings().tilePhysicsDisplay);

    app->OnFileNew();
    struct Case {
        int tool;
        int current;
        bool physics, vision, floor;
    };
    const Case cases[] = {
        {ids::kToolPhysics, ids::kToolTile, true, false, false},
        {ids::kToolVision, ids::kToolTile, false, true, false},
        {ids::kToolFloor, ids::kToolTile, false, false, true},
        {ids::kToolObject, ids::kToolObject, false, false, false},
        {ids::kToolPhysics, ids::kToolTile, true, false, false},
    };
    for (const Case& c : cases) {
        Frame()->SelectTool(c.tool);
        const EditorSettings& s = Frame()->Settings();
        EXPECT_EQ(Frame()->Tools().Current(), c.current) << c.tool;
        EXPECT_EQ(s.tilePhysicsDisplay, c.physics) << c.tool;
        EXPECT_EQ(s.tileVisionDisplay, c.vision) << c.tool;
        EXPECT_EQ(s.tileFloorDisplay, c.floor) << c.tool;
    }
}

TEST_F(EditorProgramTest, CommandUpdateRules)
{
    Start();
    Frame()->Settings().gridDisplay = true;
    Frame()->Settings().objectFrameDisplay = true;
    struct Case {
        int id;
        bool enabled;
        int check;
    };
    // Without a map the view switches are disabled and unticked whatever their settings.
    const Case noMap[] = {
        {ids::kGridDisplay, false, 0},      {ids::kObjectFrames, false, 0},      {ids::kCompileMap, false, 0},
        {ids::kToggleRadar, false, 0},      {ids::kRefreshRadar, false, 0},      {ids::kPasteBlackTiles, false, 0},
        {ids::kOpenLastAutoSave, false, 0}, {ids::kHidePalettesOnDrag, true, 1}, {ids::kObjectSettingsDialog, true, 1},
        {ids::kEraseMap, true, 0},
    };
    for (const Case& c : noMap) {
        auto [enabled, check] = UpdateOf(c.id);
        EXPECT_EQ(enabled, c.enabled) << c.id;
        EXPECT_EQ(check, c.check) << c.id;
    }

    app->OnFileNew();
    Frame()->Settings().autoSavePathName = QStringLiteral("auto.map");
    // A new map has no path: it cannot be compiled yet.
    const Case withMap[] = {
        {ids::kGridDisplay, true, 1},      {ids::kObjectFrames, true, 1},  {ids::kCompileMap, false, 0},
        {ids::kToggleRadar, true, 1},      {ids::kRefreshRadar, false, 0}, {ids::kSnapToGrid, true, 1},
        {ids::kOpenLastAutoSave, true, 0}, {ids::kToolsBar, true, 1},
    };
    for (const Case& c : withMap) {
        auto [enabled, check] = UpdateOf(c.id);
        EXPECT_EQ(enabled, c.enabled) << c.id;
        EXPECT_EQ(check, c.check) << c.id;
    }

    ASSERT_TRUE(Frame()->SendCommand(ids::kGridDisplay));
    EXPECT_FALSE(Frame()->Settings().gridDisplay);
    ASSERT_TRUE(Frame()->SendCommand(ids::kToggleRadar));
    EXPECT_FALSE(Frame()->Radar()->isVisible());
    ASSERT_TRUE(Frame()->SendCommand(ids::kToolsBar));
    EXPECT_EQ(UpdateOf(ids::kToolsBar).second, 0);
}

TEST_F(EditorProgramTest, StatusPanesShowTheViewsTexts)
{
    Start();
    Frame()->RunIdleUpdate();
    platform::StatusBar* bar = Frame()->GetStatusBar();
    ASSERT_EQ(bar->PaneCount(), 5);
    EXPECT_EQ(bar->PaneText(2), QStringLiteral(" "));

    app->OnFileNew();
    View()->SetMousePosition(QPoint(40, 20));
    Frame()->RunIdleUpdate();
    EXPECT_EQ(bar->PaneText(1), QStringLiteral("   2,    1"));
    EXPECT_EQ(bar->PaneText(2), View()->VisibleRangeText());
    EXPECT_EQ(bar->PaneText(4), QStringLiteral("Terrain Type = 0"));
}

TEST_F(EditorProgramTest, ScrollingMovesTheViewAndTheRadarFollowsAClick)
{
    Start();
    app->OnFileNew();
    CEditorView* view = View();
    const int visibleRows = view->Geometry().rows.end - view->Geometry().rows.first;
    ASSERT_GT(visibleRows, 0);
    view->ScrollTo(100, 200, 100 + 10, 200 + visibleRows);
    EXPECT_EQ(view->GetScrollPos(Qt::Vertical), 200);
    EXPECT_EQ(view->GetScrollPos(Qt::Horizontal), 100);

    RadarWnd* radar = Frame()->Radar();
    radar->Update(view->Renderer(), {100, 110}, {200, 200 + visibleRows}, QRect());
    const RadarGeometry before = radar->Geometry();
    radar->ClickAt(QPoint(10, 10));
    EXPECT_EQ(view->Geometry().columns.first, radar->Geometry().viewColumns.first);
    EXPECT_EQ(view->Geometry().rows.first, radar->Geometry().viewRows.first);
    EXPECT_EQ(view->Geometry().rows.end - view->Geometry().rows.first, visibleRows);
    EXPECT_NE(view->Geometry().rows.first, before.viewRows.first);
}

TEST_F(EditorProgramTest, SaveWritesTheMapAndAFailedSaveStaysModified)
{
    Start();
    app->OnFileNew();
    Session()->Map().Tile(5, 6).SetPhysics(3);
    Doc()->SetModifiedFlag(true);
    ASSERT_TRUE(Doc()->DoSave(Path("saved.map")));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(QFile::exists(Path("saved.map")));

    Start({Path("saved.map")});
    EXPECT_EQ(Session()->Map().Tile(5, 6).Physics(), 3);

    // A folder in the file's place: nothing is written, one message, still modified.
    QDir(dir.path()).mkdir(QStringLiteral("blocked.map"));
    Doc()->SetModifiedFlag(true);
    services.messages.Expect(MessageExpectation{
        platform::FrameworkStrings::SaveFailed(Path("blocked.map"), Path("blocked.map") + " is a folder, not a file"),
        std::nullopt, platform::MessageIcon::kStop});
    EXPECT_FALSE(Doc()->DoSave(Path("blocked.map")));
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(EditorProgramTest, CompileWritesTheLevelAndTheRadarBitmap)
{
    Start();
    app->OnFileNew();
    // A new map must be saved first.
    services.messages.Expect(MessageExpectation{"The map needs to be saved first.", QStringLiteral("Editor"),
                                                platform::MessageIcon::kExclamation});
    Frame()->OnCompileMap();

    QDir(dir.path()).mkdir(QStringLiteral("a.b"));
    const QString mapPath = Path("a.b/level.map");
    Session()->Map().Tile(3, 4).SetPhysics(1);
    ASSERT_TRUE(Doc()->DoSave(mapPath));
    EXPECT_TRUE(UpdateOf(ids::kCompileMap).first);

    services.messages.Expect(QStringLiteral("Do you want to generate the radar bitmap?\n(It will be saved as %1)")
                                 .arg(Path("a.b/level.bmp")),
                             platform::kIdYes);
    services.modal.ExpectClose("Compilation Information", platform::kIdOk);
    ASSERT_TRUE(Frame()->SendCommand(ids::kCompileMap));
    EXPECT_TRUE(QFile::exists(Path("a.b/level.lvl")));
    EXPECT_TRUE(QFile::exists(Path("a.b/level.bmp")));

    // A level that cannot be written is reported once, and no report is shown.
    QFile::remove(Path("a.b/level.lvl"));
    QDir(dir.path()).mkdir(QStringLiteral("a.b/level.lvl"));
    MapData same(platform::EncodeFileName(mapPath), Frame()->Catalogue());
    MapRenderer drawn(same, nullptr, platform::EncodeFileName(dir.path()));
    const std::string why = LevelCompiler(same, drawn).Compile(platform::EncodeFileName(mapPath), "", nullptr).error;
    ASSERT_FALSE(why.empty());
    services.messages.Expect(QStringLiteral("Do you want to generate the radar bitmap?\n(It will be saved as %1)")
                                 .arg(Path("a.b/level.bmp")),
                             platform::kIdNo);
    services.messages.Expect(
        MessageExpectation{platform::FromFileText(why), QStringLiteral("Editor"), platform::MessageIcon::kExclamation});
    Frame()->OnCompileMap();

    // As a user who may write the level but not make the radar picture in a folder closed to new
    // files: what was written is said with what was not, and the level's report follows.
    QDir(dir.path()).mkdir(QStringLiteral("shut"));
    const QString shutMap = Path("shut/level.map");
    ASSERT_TRUE(Doc()->DoSave(shutMap));
    const QString level = WriteFile(QStringLiteral("shut/level.lvl"), "old");
    Stop();
    GiveScratchToOrdinaryUser();
    ASSERT_TRUE(QFile::setPermissions(Path("shut"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_TRUE(AsOrdinaryUser([&] {
        Start({shutMap});
        const QString radar = Path("shut/level.bmp");
        services.messages.Expect(
            QStringLiteral("Do you want to generate the radar bitmap?\n(It will be saved as %1)").arg(radar),
            platform::kIdYes);
        services.messages.Expect(MessageExpectation{
            QStringLiteral("The level file %1 was saved.\nThe radar picture %2 was not saved: %2: %3.\n")
                .arg(level, radar, platform::DecodeFileName(std::strerror(EACCES))),
            QStringLiteral("Editor"), platform::MessageIcon::kExclamation});
        services.modal.ExpectClose("Compilation Information", platform::kIdOk);
        Frame()->OnCompileMap();
        services.messages.VerifyAllUsed();
        EXPECT_NE(ReadFile(level), "old");
        EXPECT_FALSE(QFile::exists(radar));
        Stop();
    }));
    QFile::setPermissions(Path("shut"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(EditorProgramTest, RadarIsPlacedAtTheViewsCornerAndAnIdleMapDrawsNothing)
{
    Start({Path("idle.map")});
    EXPECT_EQ(Frame()->Radar()->WindowRect().topLeft(), Frame()->MdiArea()->mapToGlobal(QPoint()));
    EXPECT_EQ(Frame()->Radar()->Client()->size(), QSize(RadarWnd::kMinClient, RadarWnd::kMinClient));

    // Once what the opening left for the event loop has run, a second of idle updates draws
    // nothing again.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View()->Screen()));
    QCoreApplication::processEvents();
    const int before = View()->PresentCount();
    for (int update = 0; update < 1000 / platform::FrameWindow::kIdleIntervalMs; ++update) {
        services.timers.Fire(platform::FrameWindow::kIdleTimerId);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(View()->PresentCount(), before);
}

TEST_F(EditorProgramTest, RadarPlaceIsKeptAcrossRunsAndASavedPlaceIsTakenAsItStands)
{
    // A fresh profile: placed at the view's corner before the exit writes its rectangle.
    Start({Path("first.map")});
    const QRect placed = Frame()->Radar()->WindowRect();
    EXPECT_EQ(placed.topLeft(), Frame()->MdiArea()->mapToGlobal(QPoint()));
    Stop();
    Start({Path("first.map")});
    EXPECT_EQ(Frame()->Radar()->WindowRect(), placed);
    const int* saved = Frame()->Settings().radarRect;
    EXPECT_EQ(QRect(QPoint(saved[0], saved[1]), QPoint(saved[2] - 1, saved[3] - 1)), placed);

    // A rectangle another run left is where the window goes.
    WriteSettings({{"RadarWndLeft", 300}, {"RadarWndTop", 200}, {"RadarWndRight", 520}, {"RadarWndBottom", 380}});
    Start({Path("first.map")});
    EXPECT_EQ(Frame()->Radar()->WindowRect(), QRect(QPoint(300, 200), QPoint(519, 379)));
}

} // namespace
} // namespace editor
