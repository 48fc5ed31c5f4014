// The object tool in a running editor: clicks and drags pick objects up, move them by whole
// tiles and put them back; the object window and the Object Characteristics window follow the
// selection; the alignment, layer and search commands reach the view.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_ids.h"
#include "editor/group_hsv_dialog.h"
#include "editor/model/flag_stamps.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_data.h"
#include "editor/model/object_defaults.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/object_selection.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/tools/object_commands.h"
#include "editor/tools/tile_commands.h"
#include "editor/object_dialog.h"
#include "editor/object_float_wnd.h"
#include "editor/radar_wnd.h"
#include "editor_fixture.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/control_text.h"
#include "library/sprite.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/app/mouse_capture.h"
#include "platform/ui/services/file_path.h"

using namespace library;
using namespace levels;
using namespace editorui::display;
using namespace editor::model;

namespace editor {
namespace {

// Drives the object tool through a running editor, with synthetic mouse and key events and menu
// commands, and checks the result in the map, the selection and the windows. A picked object
// leaves the map's records and lives in the selection until it is dropped, pasted over or deleted,
// so an object is in one place or the other and the tests count both. The fixture supplies two
// sprites, a fresh map and the object tool with snapping on. Helpers place records behind the
// tool's back and read them back. Dialogs, message boxes and timers are scripted, and each
// expected answer must be queued before the command that asks.
class ObjectToolTest : public EditorTest {
protected:
    // The sprite file has to be in the base fixture's folder before Start() runs, and a document
    // must exist before View() can be used. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage rocks;
        // The order of the two Add calls gives the sprite indexes the tests rely on: 0 is rock.cfs
        // and 1 is tall.cfs. Swapping them breaks the window titles and the expected boxes.
        rocks.Add("rock.cfs", FixtureSprite(32, 32, 2, 1, "Rocks", "", 1));
        rocks.Add("tall.cfs", FixtureSprite(40, 40, 1, 1, "Rocks", "", 2));
        rocks.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/o_rocks.blo")));
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
        Frame()->Tools().Switch(nullptr, ids::kToolObject);
        Frame()->Settings().snapToGrid = true;
    }

    // Inserts straight into the map's records, so nothing gets selected and the object commands
    // are not involved.
    void Place(const std::vector<LevelObjectRecord>& records)
    {
        for (const LevelObjectRecord& r : records)
            Session()->Map().Objects().Insert(r);
    }
    // Fills in position, sprite and row only and leaves the other fields at their defaults.
    // Holds() compares whole records, so a fresh Rock() matches a placed object only while nothing
    // else about that object was changed.
    static LevelObjectRecord Rock(int16_t x, int16_t y, uint32_t sprite = 0, uint32_t row = 0)
    {
        LevelObjectRecord r;
        r.SetX(x);
        r.SetY(y);
        r.SetSpriteIndex(sprite);
        r.SetAnimationRow(row);
        return r;
    }
    // Presses at the first point, moves through each of the others with the left button held, and
    // releases at the last one. The list must not be empty, because the release reads to.back(). A
    // move event carries no button of its own, hence NoButton there with LeftButton among the held
    // ones.
    void Drag(QPoint from, std::vector<QPoint> to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from, keys);
        for (QPoint p : to)
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p, keys);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to.back(), keys);
    }
    // Looks the selection up through the current session on each call, so after a new map is
    // opened it answers for that one and not for the map before it.
    ObjectSelection& Selection() const { return Session()->Objects(); }
    ObjectDialog& Dialog() const { return *Frame()->ObjectSettingsDialog(); }
    // Removes what the map holds at this moment. Selected objects are not among its records and
    // would survive, so a caller that may have a selection must drop it first.
    void ClearMap()
    {
        const std::span<LevelObjectRecord> placed = Session()->Map().Objects().GetRecords();
        // The records are copied because GetRecords() gives a span over the map's own storage,
        // which Remove() changes while the loop runs.
        const std::vector<LevelObjectRecord> records(placed.begin(), placed.end());
        for (const LevelObjectRecord& r : records)
            Session()->Map().Objects().Remove(r);
    }
    // Counts the objects lying in the map, without those picked up in the selection.
    size_t Placed() const { return Session()->Map().Objects().GetRecords().size(); }
    // The placed objects' positions, sorted.
    std::vector<std::pair<int, int>> Places() const
    {
        std::vector<std::pair<int, int>> places;
        for (const LevelObjectRecord& r : Session()->Map().Objects().GetRecords())
            places.emplace_back(r.X(), r.Y());
        // Pairs sort by x and then by y, so the expected lists don't depend on the order in which
        // objects went back into the map.
        std::sort(places.begin(), places.end());
        return places;
    }
    // The client point over a map point, as the view is scrolled now.
    QPoint OnScreen(int x, int y) const { return View()->Geometry().MapToClient(QRect(x, y, 1, 1)).topLeft(); }
    // Asks for an equal record, not just an equal position: an object at the right place with a
    // changed field does not count.
    bool Holds(const LevelObjectRecord& r) const
    {
        for (const LevelObjectRecord& p : Session()->Map().Objects().GetRecords())
            if (p == r)
                return true;
        return false;
    }
};

TEST_F(ObjectToolTest, ClicksPickDragAndDropWithTheWindowsFollowing)
{
    Place({Rock(100, 100), Rock(200, 100), Rock(300, 300, 1)});
    Doc()->SetModifiedFlag(false);
    Click(QPoint(110, 110));
    ASSERT_EQ(Selection().Count(), 1);
    // Three were placed and one picked, so two remain in the map while it is selected.
    EXPECT_EQ(Placed(), 2u);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(View()->ObjectFloat()->isVisible());
    // The rock covers 32 by 32 pixels from (100, 100), and the window adds one pixel on each side:
    // it starts at 99 and is 34 wide. The view is unscrolled, so map and client points are the
    // same.
    EXPECT_EQ(View()->ObjectFloat()->geometry(), QRect(99, 99, 34, 34));
    EXPECT_TRUE(Dialog().Window()->isVisible());
    EXPECT_EQ(Dialog().Window()->windowTitle(), QStringLiteral("o_rocks-rock.cfs : Row 0  "));

    // Shift adds the second: two selected, the dialog goes.
    Click(QPoint(210, 110), Qt::ShiftModifier);
    EXPECT_EQ(Selection().Count(), 2);
    EXPECT_FALSE(Dialog().Window()->isVisible());

    // Snapping moves in whole tiles once past the first; the release writes the positions.
    Drag(QPoint(210, 110), {QPoint(220, 110), QPoint(245, 131)});
    EXPECT_EQ(platform::MouseCapture::Owner(), nullptr);
    // The newest pick comes first, so node 0 is the rock from x 200 and node 1 the one from x 100.
    // The mouse went 35 right and 21 down, which is two whole tiles and one: 200 + 32 = 232, 100 +
    // 32 = 132 and 100 + 16 = 116. The first move, by 10, is less than a tile.
    EXPECT_EQ(Selection().Nodes()[0].record.X(), 232);
    EXPECT_EQ(Selection().Nodes()[1].record.X(), 132);
    EXPECT_EQ(Selection().Nodes()[0].record.Y(), 116);

    // A plain click beside them puts both back and starts a band there.
    Click(QPoint(600, 400));
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_TRUE(Holds(Rock(132, 116)));
    EXPECT_TRUE(Holds(Rock(232, 116)));
    EXPECT_FALSE(View()->ObjectFloat()->isVisible());

    // A band over two of them selects the two.
    Drag(QPoint(120, 100), {QPoint(300, 180)});
    EXPECT_EQ(Selection().Count(), 2);
    // The band starts at (120, 100), left of and above the rocks now at (132, 116) and (232, 116),
    // so the press hits neither and no object is dragged. The object at (300, 300) lies below the
    // band and stays in the map.
    EXPECT_EQ(Placed(), 1u);
}

TEST_F(ObjectToolTest, CommandsAlignCycleAndSearch)
{
    Place({Rock(100, 100), Rock(200, 150, 1)});
    Click(QPoint(110, 110));
    Click(QPoint(210, 160), Qt::ShiftModifier);
    ASSERT_EQ(Selection().Count(), 2);
    ASSERT_TRUE(Frame()->SendCommand(ids::kAlignLeft));
    // Alignment follows the main object, here the last one picked, node 0 at x 200. Node 1 moves
    // from 100 to its left edge.
    EXPECT_EQ(PlacedBox(Selection().Nodes()[1]).left, 200);
    ASSERT_TRUE(Frame()->SendCommand(ids::kNextMainObject));
    EXPECT_TRUE(Selection().Nodes()[1].main);

    // The question appears while SendCommand runs, so its answer must be queued beforehand.
    services.messages.Expect(
        QStringLiteral("This operation will affect any object on the map that matches\nany one of the objects you "
                       "currently have selected.\n\n Are you sure you want to do this?"),
        platform::kIdYes);
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridAlignObjects));

    ASSERT_TRUE(Frame()->SendCommand(ids::kDropMainObject));
    // The main object alone goes back to the map, and the other stays selected for the search that
    // follows.
    EXPECT_EQ(Selection().Count(), 1);

    // No object chosen in the palette: nothing is found, and the selection goes back.
    services.messages.Expect(QStringLiteral("No matching objects found on the map!"));
    ASSERT_TRUE(Frame()->SendCommand(ids::kFindNextObject));
    EXPECT_EQ(Selection().Count(), 0);
    // Both objects are in the map again: a search that finds nothing still puts the selection back
    // and loses none of it.
    EXPECT_EQ(Placed(), 2u);
}

// Each alignment of the Layout menu lines the two selected objects up on its own edge, or on
// both middles.
TEST_F(ObjectToolTest, EachAlignmentLinesTheSelectionUpOnItsEdge)
{
    struct Case {
        const char* name;
        int id;
        // The functions that read the coordinates an alignment must make equal. The edge commands
        // have one each, while centering has two because it lines up both directions.
        std::vector<int (*)(const Rect&)> edges;
    };
    // The two sprites differ in size, 32 and 40 pixels, so lining up one edge does not line up the
    // opposite one as well. A command that used the wrong edge would therefore be noticed.
    const Case cases[] = {
        {"left", ids::kAlignLeft, {[](const Rect& r) { return r.left; }}},
        {"right", ids::kAlignRight, {[](const Rect& r) { return r.right; }}},
        {"top", ids::kAlignTop, {[](const Rect& r) { return r.top; }}},
        {"bottom", ids::kAlignBottom, {[](const Rect& r) { return r.bottom; }}},
        {"centers",
         ids::kAlignCenters,
         {[](const Rect& r) { return (r.left + r.right) / 2; }, [](const Rect& r) { return (r.top + r.bottom) / 2; }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before ended with a drop, so its objects are in the map again and ClearMap()
        // reaches them.
        ClearMap();
        Place({Rock(100, 100), Rock(200, 150, 1)});
        Click(OnScreen(110, 110));
        Click(OnScreen(210, 160), Qt::ShiftModifier);
        ASSERT_EQ(Selection().Count(), 2);
        // Makes sure the coordinates differ before the command. Without this the comparison after
        // it could hold although nothing had moved.
        for (auto edge : c.edges)
            ASSERT_NE(edge(PlacedBox(Selection().Nodes()[0])), edge(PlacedBox(Selection().Nodes()[1])));
        ASSERT_TRUE(Frame()->SendCommand(c.id));
        for (auto edge : c.edges)
            EXPECT_EQ(edge(PlacedBox(Selection().Nodes()[0])), edge(PlacedBox(Selection().Nodes()[1])));
        // Puts the objects back into the map, where the next round's ClearMap() can remove them.
        ASSERT_TRUE(Frame()->SendCommand(ids::kDropSelection));
    }
}

TEST_F(ObjectToolTest, FindNextNearTheMapsEndKeepsTheViewOnTheMap)
{
    // 32700 / 16 is column and row 2043, close enough to the end that centring the view on the
    // rock would show tiles past the map.
    Place({Rock(32700, 32700)});
    Frame()->Palette()->ShowCategoryPane(ids::kToolObject);
    CFSViewerPane* pane = Frame()->Palette()->Pane(CFSViewerPane::kObjects);
    // The rocks' own category; the first two are the unnamed and the used objects.
    pane->SetCategory(2);
    pane->SelectBySprite(0);
    // A copy, not a reference, because the search changes the view's own geometry and the sizes
    // are compared afterwards.
    const ViewGeometry before = View()->Geometry();
    ASSERT_TRUE(Frame()->SendCommand(ids::kFindNextObject));
    ASSERT_EQ(Selection().Count(), 1);
    const ViewGeometry& g = View()->Geometry();
    // The view is pushed back until its last column and row meet the map's side. The checks below
    // make sure it was shifted and not cut short: it shows as many columns and rows as before.
    EXPECT_EQ(g.columns.end, ViewGeometry::kMapSide);
    EXPECT_EQ(g.rows.end, ViewGeometry::kMapSide);
    EXPECT_EQ(g.columns.end - g.columns.first, before.columns.end - before.columns.first);
    EXPECT_EQ(g.rows.end - g.rows.first, before.rows.end - before.rows.first);
}

TEST_F(ObjectToolTest, MiddleClickOnTheSelectionEditsTheGroup)
{
    Place({Rock(100, 100), Rock(200, 100)});
    // Presses and releases the middle button at one point. The modifier keys choose the dialog:
    // none for the HSV settings, Shift for the general group settings.
    auto middle = [&](QPoint at, Qt::KeyboardModifiers keys) {
        Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, at, keys);
        Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, at, keys);
    };
    Click(QPoint(110, 110));
    // One object selected: the middle button opens nothing.
    middle(QPoint(110, 110), Qt::NoModifier);
    Click(QPoint(210, 110), Qt::ShiftModifier);
    ASSERT_EQ(Selection().Count(), 2);
    // Beside the objects: nothing either.
    middle(QPoint(400, 400), Qt::NoModifier);
    // Types a hue shift of 9 and accepts. The second dialog, opened with Shift, is cancelled, so
    // the 9 checked at the end comes from this one and must have survived the other.
    services.modal.Expect("Adjust object groups HSV settings", [&](QDialog& d) {
        platform::SetControlText(Control(&d, GroupHsvDialog::kHue), QStringLiteral("9"));
        d.done(platform::kIdOk);
    });
    middle(QPoint(110, 110), Qt::NoModifier);
    services.modal.ExpectClose("Adjust object groups settings", platform::kIdCancel);
    middle(QPoint(210, 110), Qt::ShiftModifier);
    // Checks that both dialogs really opened. The loop after it then checks that each selected
    // object got the value, not only the one under the mouse.
    services.modal.VerifyAllUsed();
    for (const SelectedObject& node : Selection().Nodes())
        EXPECT_EQ(node.record.HueShift(), 9u);
}

TEST_F(ObjectToolTest, AutoUpdateFlagsStampsTheDefaultsOfObjectsOnTheTileGridAsOneStep)
{
    // 320 is a multiple of 16 in both directions, so the first object lies on the tile grid. The
    // second has y 401, one pixel off, and must be skipped.
    Place({Rock(320, 320), Rock(400, 401, 1)});
    ObjectDefaultEntry* rock = Frame()->Defaults()->Find(0, 0, true);
    ObjectDefaultEntry* tall = Frame()->Defaults()->Find(1, 0, true);
    rock->grid[0] = 6;
    // One grid cell holds the flags of both layers: physics in the low five bits and vision above
    // them, here 3 and 2, which makes 67. The grid has 20 cells to a row, so cell 21 is one column
    // right and one row down from cell 0.
    rock->grid[21] = 2 << 5 | 3;
    // Fills the skipped object's grid with physics 1, a value the first object does not use, so
    // any tile stamped by it can be counted below.
    tall->grid.fill(1);
    const Sprite* sprite = Frame()->Catalogue()->ObjectSprite(0);
    // Works out the tile that grid cell 0 falls on for the rock. It is measured from the largest
    // frame of row 0, so the expected tiles follow the sprite's size.
    const FlagStamp at = FlagStampAt(320, 320, sprite->Frames()[static_cast<size_t>(sprite->LargestFrameInRow(0))]);
    // With the object tool the command is off by default. Showing the physics layer enables it,
    // and also decides which of the two layers is stamped.
    Frame()->Settings().tilePhysicsDisplay = true;
    const QString ask = QStringLiteral(
        "This operation will set the physics flags for every object on your map!\nDo you want to continue?");
    // Answering No must leave both the tiles and the modified flag alone. The same command is then
    // run again with Yes.
    services.messages.Expect(ask, platform::kIdNo);
    ASSERT_TRUE(Frame()->SendCommand(ids::kAutoUpdateFlags));
    EXPECT_EQ(Session()->Map().Tile(at.column, at.row).Physics(), 0);
    EXPECT_FALSE(Doc()->IsModified());

    services.messages.Expect(ask, platform::kIdYes);
    ASSERT_TRUE(Frame()->SendCommand(ids::kAutoUpdateFlags));
    MapData& map = Session()->Map();
    EXPECT_EQ(map.Tile(at.column, at.row).Physics(), 6);
    EXPECT_EQ(map.Tile(at.column + 1, at.row + 1).Physics(), 3);
    EXPECT_EQ(map.Tile(at.column + 1, at.row + 1).Vision(), 0) << "only the shown layer is stamped";
    int solid = 0;
    // 60 tiles are 960 pixels each way, which takes in the surroundings of the object at (400,
    // 401). Physics 1 anywhere in there would come from that object.
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 60; ++c)
            solid += map.Tile(c, r).Physics() == 1;
    EXPECT_EQ(solid, 0) << "an object off the tile grid stamps nothing";
    EXPECT_TRUE(Doc()->IsModified());
    // The whole run over the map is one undo step, so the single undo below has to clear both
    // stamped tiles.
    EXPECT_EQ(Session()->History().UndoCount(), 1u);
    tile_commands::UndoRedo(View()->Host(), false);
    EXPECT_EQ(map.Tile(at.column, at.row).Physics(), 0);
    EXPECT_EQ(map.Tile(at.column + 1, at.row + 1).Physics(), 0);
}

TEST_F(ObjectToolTest, DeleteSelectionRemovesTheObjectsAndDropSelectionPutsThemBack)
{
    struct Case {
        const char* name;
        int command;
        bool kept;
    };
    // The same steps run with both commands. They differ only in whether the objects are in the
    // map again afterwards.
    for (const Case& c : {Case{"delete", ids::kDeleteSelection, false}, Case{"drop", ids::kDropSelection, true}}) {
        SCOPED_TRACE(c.name);
        ClearMap();
        Place({Rock(100, 100), Rock(200, 100)});
        // Nothing selected: neither command is enabled.
        EXPECT_FALSE(Frame()->SendCommand(c.command));
        // Takes both objects out of the map. For the delete command it then suffices to empty the
        // selection, while the drop has to insert them again.
        Click(QPoint(110, 110));
        Click(QPoint(210, 110), Qt::ShiftModifier);
        ASSERT_EQ(Selection().Count(), 2);
        ASSERT_TRUE(Frame()->SendCommand(c.command));
        EXPECT_EQ(Selection().Count(), 0);
        EXPECT_FALSE(View()->ObjectFloat()->isVisible());
        EXPECT_EQ(Placed(), c.kept ? 2u : 0u);
        EXPECT_EQ(Holds(Rock(100, 100)), c.kept);
    }
}

TEST_F(ObjectToolTest, DraggingObjectsHidesThePalettesWhenTheOptionIsOn)
{
    CFSPaletteWnd* palette = Frame()->Palette();
    RadarWnd* radar = Frame()->Radar();
    ASSERT_TRUE(palette->isVisible());
    ASSERT_TRUE(radar->isVisible());
    // Each row presses at a point, drags 20 pixels and checks the windows during the drag. After
    // the release they must be visible in every row.
    struct Case {
        const char* name;
        bool option;
        QPoint press;
        bool hidden;
    };
    // A band never hides them.
    for (const Case& c : {Case{"object, option on", true, QPoint(110, 110), true},
                          Case{"object, option off", false, QPoint(110, 110), false},
                          Case{"band, option on", true, QPoint(500, 400), false}}) {
        SCOPED_TRACE(c.name);
        // The selection must be dropped before the map is cleared. A rock still held from the last
        // round is not in the map's records, so ClearMap() would miss it and it would come back
        // later.
        View()->ClearSelection(true);
        ClearMap();
        Place({Rock(100, 100)});
        Frame()->Settings().hidePalettesOnDrag = c.option;
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, c.press);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, c.press + QPoint(20, 20));
        EXPECT_EQ(palette->isVisible(), !c.hidden);
        EXPECT_EQ(radar->isVisible(), !c.hidden);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, c.press + QPoint(20, 20));
        EXPECT_TRUE(palette->isVisible());
        EXPECT_TRUE(radar->isVisible());
    }
    // A palette the user closed stays closed after the drag.
    View()->ClearSelection(true);
    Frame()->Settings().hidePalettesOnDrag = true;
    palette->hide();
    ASSERT_FALSE(palette->isVisible());
    // (130, 130) is near the corner of the rock at (100, 100), which reaches to 132. The drag by
    // 20 moves it one tile to (116, 116), so the same point still hits it in the second drag
    // below.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(130, 130));
    ASSERT_EQ(Selection().Count(), 1);
    ASSERT_FALSE(palette->isVisible());
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(150, 150));
    ASSERT_FALSE(palette->isVisible());
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(150, 150));
    EXPECT_FALSE(palette->isVisible());
    // The radar was open before the drag and is shown again, while the closed palette is not: the
    // release restores only what the drag itself had hidden.
    EXPECT_TRUE(radar->isVisible());
    // Deleting the selection in the middle of a drag shows them again.
    palette->ShowNoActivate();
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(130, 130));
    // The press alone has hidden the palette, before any move.
    ASSERT_FALSE(palette->isVisible());
    ASSERT_TRUE(Frame()->SendCommand(ids::kDeleteSelection));
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(radar->isVisible());
    // The late release finds no selection and must not bring the deleted object back, which the
    // count of 0 confirms.
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(130, 130));
    EXPECT_EQ(Placed(), 0u);
}

TEST_F(ObjectToolTest, AutoscrollCarriesTheDraggedObjectsAlong)
{
    // Without snapping the object follows the mouse to the pixel, which the exact sums at the end
    // need.
    Frame()->Settings().snapToGrid = false;
    const QRect client = View()->ClientRect();
    const int columns = client.width() / 16, rows = client.height() / 16;
    // The view starts at tile 100, so map point 1600 is at client 0. The rock at 1610 appears at
    // client 10 and the press at (20, 20) hits it.
    View()->ScrollTo(100, 100, 100 + columns, 100 + rows);
    Place({Rock(1610, 1610)});
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(20, 20));
    ASSERT_EQ(Selection().Count(), 1);
    // Ten pixels inside the bottom edge: a row every 55 ms, the object staying under the mouse.
    const QPoint edge(20, client.height() - 10);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, edge);
    EXPECT_EQ(services.timers.Interval(View(), kContentScrollTimer), 55);
    // Remembers where the object window is on the screen. After the tick the view has moved on by
    // a row but the window must not have moved, which means that the object went 16 pixels down in
    // the map.
    const QRect shown = View()->ObjectFloat()->geometry();
    services.timers.Fire(kContentScrollTimer);
    EXPECT_EQ(View()->Geometry().rows.first, 101);
    EXPECT_EQ(View()->ObjectFloat()->geometry(), shown);
    // Past the right edge: a page every 300 ms.
    const QPoint outside(client.width() + 30, client.height() - 10);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, outside);
    EXPECT_EQ(services.timers.Interval(View(), kContentScrollTimer), 300);
    services.timers.Fire(kContentScrollTimer);
    // The pixels scrolled sideways since the start. It must be more than one tile, which tells a
    // page from a single step.
    const int scrolledX = 16 * (View()->Geometry().columns.first - 100);
    EXPECT_GT(scrolledX, 16);
    // The release keeps the object where the mouse carried it.
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, outside);
    // -1 means that the timer is no longer running: a release has to stop it, or the view would go
    // on scrolling without a drag.
    EXPECT_EQ(services.timers.Interval(View(), kContentScrollTimer), -1);
    // The object's way is the mouse's own way from client 20 plus the pixels scrolled beneath it.
    // In y, the 16 is the row of the first tick, and the last term adds the rows scrolled after
    // that.
    EXPECT_EQ(Selection().Nodes()[0].record.X(), 1610 + outside.x() - 20 + scrolledX);
    EXPECT_EQ(Selection().Nodes()[0].record.Y(),
              1610 + edge.y() - 20 + 16 + 16 * (View()->Geometry().rows.first - 101));
}

TEST_F(ObjectToolTest, ObjectsCopiedOrCutInOneMapArePastedCentredInAnother)
{
    struct Case {
        const char* name;
        int command;
        bool otherMap;
    };
    // The third row pastes into the map it was cut from, so the result must not depend on a change
    // of document.
    for (const Case& c : {Case{"copy, other map", platform::cmd::kEditCopy, true},
                          Case{"cut, other map", platform::cmd::kEditCut, true},
                          Case{"cut, same map", platform::cmd::kEditCut, false}}) {
        SCOPED_TRACE(c.name);
        app->OnFileNew();
        // Kept because View() returns the new map's view once another one is opened.
        CEditorView* source = View();
        Place({Rock(100, 100), Rock(200, 150, 1)});
        Click(QPoint(110, 110));
        Click(QPoint(210, 160), Qt::ShiftModifier);
        ASSERT_EQ(Selection().Count(), 2);
        ASSERT_TRUE(Frame()->SendCommand(c.command));
        const bool cut = c.command == platform::cmd::kEditCut;
        // A cut takes the objects out of the selection without putting them back. A copy leaves
        // them selected, and so outside the map until the selection is cleared below.
        EXPECT_EQ(Selection().Count(), cut ? 0 : 2);
        source->ClearSelection(true);
        EXPECT_EQ(Placed(), cut ? 0u : 2u);

        if (c.otherMap) {
            app->OnFileNew();
            ASSERT_NE(View(), source);
        }
        // Scrolls away from the origin, so a paste at the old positions or at the map's corner
        // would fail the check on the middle.
        View()->ScrollTo(37, 21, 2048, 2048);
        ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditPaste));
        EXPECT_EQ(Frame()->Tools().Current(), ids::kToolObject);
        ASSERT_EQ(Selection().Count(), 2);
        EXPECT_TRUE(View()->ObjectFloat()->isVisible());
        // The group keeps its shape and sits on whole tiles in the middle of the visible area.
        int16_t minX = 32767, minY = 32767;
        for (const SelectedObject& n : Selection().Nodes()) {
            minX = std::min(minX, n.record.X());
            minY = std::min(minY, n.record.Y());
        }
        EXPECT_EQ(minX % 16, 0);
        EXPECT_EQ(minY % 16, 0);
        const ViewGeometry& g = View()->Geometry();
        // The middle of the visible tiles in pixels: half of 16 times the sum of the first and end
        // columns is 8 times the sum. Moving the group onto whole tiles shifts it from the exact
        // middle, so a tile of difference is allowed.
        const int middleX = 8 * (g.columns.first + g.columns.end), middleY = 8 * (g.rows.first + g.rows.end);
        EXPECT_LE(std::abs(minX + 132 / 2 - middleX), 16);
        EXPECT_LE(std::abs(minY + 82 / 2 - middleY), 16);
        View()->ClearSelection(true);
        EXPECT_TRUE(Holds(Rock(minX, minY)));
        // The objects were 100 apart in x and 50 in y when copied, and must still be. Clearing the
        // selection first puts them in the map, where Holds() can find them.
        EXPECT_TRUE(Holds(Rock(static_cast<int16_t>(minX + 100), static_cast<int16_t>(minY + 50), 1)));
    }
}

TEST_F(ObjectToolTest, ACopyInAnotherMapLeavesPastedObjectsAlone)
{
    CEditorView* first = View();
    Place({Rock(100, 100)});
    Click(QPoint(110, 110));
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditCopy));
    // The copied rock is still selected here. The paste replaces it, so the one selected object is
    // the pasted one.
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditPaste));
    ASSERT_EQ(first->Objects()->Count(), 1);
    const LevelObjectRecord pasted = first->Objects()->Nodes()[0].record;

    app->OnFileNew();
    ASSERT_NE(View(), first);
    Place({Rock(300, 300, 1)});
    Click(QPoint(310, 310));
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditCut));
    EXPECT_EQ(Frame()->Objects().Objects().size(), 1u);
    // The clipboard belongs to the frame and is shared by the maps. It now holds just the tall
    // object cut in the second one.
    EXPECT_EQ(Frame()->Objects().Objects()[0].record.SpriteIndex(), 1u);

    // The first map's pending objects are its own, and go back where they were pasted.
    ASSERT_EQ(first->Objects()->Count(), 1);
    EXPECT_EQ(first->Objects()->Nodes()[0].record, pasted);
    first->ClearSelection(true);
    bool held = false;
    // Holds() looks at the current map, which is the second one by now, so the first map is
    // searched through its own view.
    for (const LevelObjectRecord& r : first->Map()->Objects().GetRecords())
        held = held || r == pasted;
    EXPECT_TRUE(held);
}

TEST_F(ObjectToolTest, CopyCutAndPasteGoToTheClipboardOfTheToolAndTheSelection)
{
    struct Case {
        const char* name;
        int tool;
        bool tileBand; // a tile band instead of selected objects
        bool objectsCopied, tilesCopied;
    };
    // The current tool's clipboard is emptied first; the selection says what is copied.
    for (const Case& c : {Case{"object tool, tile band", ids::kToolObject, true, false, true},
                          Case{"tile tool, tile band", ids::kToolTile, true, true, true},
                          Case{"tile tool, objects", ids::kToolTile, false, true, false},
                          Case{"object tool, objects", ids::kToolObject, false, true, true}}) {
        SCOPED_TRACE(c.name);
        View()->ClearSelection(true);
        ClearMap();
        Place({Rock(100, 100)});
        // Both clipboards hold something beforehand.
        Frame()->Tools().Switch(nullptr, ids::kToolObject);
        Click(QPoint(110, 110));
        ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditCopy));
        View()->ClearSelection(true);
        // The floor value marks which copy the tiles come from: 5 for the one made beforehand, and
        // 6, set further down, for the one under test.
        Session()->Map().Tile(20, 20).SetFloor(5);
        Frame()->Tools().Switch(nullptr, ids::kToolTile);
        // Two pixels inside tile (20, 20) to two pixels inside (21, 21), so the band begins at
        // tile (20, 20), which becomes cell (0, 0) of the clipboard.
        Drag(QPoint(20 * 16 + 2, 20 * 16 + 2), {QPoint(21 * 16 + 2, 21 * 16 + 2)});
        ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditCopy));
        View()->ClearSelection(true);
        ASSERT_FALSE(Frame()->Objects().IsEmpty());
        ASSERT_FALSE(Frame()->Tiles().IsEmpty());
        Session()->Map().Tile(20, 20).SetFloor(6);

        if (c.tileBand) {
            Frame()->Tools().Switch(nullptr, ids::kToolTile);
            Drag(QPoint(20 * 16 + 2, 20 * 16 + 2), {QPoint(21 * 16 + 2, 21 * 16 + 2)});
        } else {
            Frame()->Tools().Switch(nullptr, ids::kToolObject);
            Click(QPoint(110, 110));
        }
        // The tool is changed after selecting, and the selection has to outlive that: the first
        // row copies a tile band while the object tool is current.
        Frame()->Tools().Switch(nullptr, c.tool);
        ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditCopy));
        EXPECT_EQ(!Frame()->Objects().IsEmpty(), c.objectsCopied);
        EXPECT_EQ(!Frame()->Tiles().IsEmpty(), c.tilesCopied);
        if (c.tileBand && c.tilesCopied) {
            // A clipboard that is merely not empty could still hold the earlier copy. The 6 shows
            // that it was filled anew.
            EXPECT_EQ(Frame()->Tiles().Tiles()->At(0, 0).Floor(), 6);
        }
    }
    // Paste follows the tool: objects with the object tool, tiles (and the tile tool) otherwise.
    View()->ClearSelection(true);
    Frame()->Tools().Switch(nullptr, ids::kToolObject);
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditPaste));
    EXPECT_EQ(Selection().Count(), 1);
    // Both clipboards are full here, as the last row of the table leaves them. The paste must take
    // the objects and leave no tiles floating.
    EXPECT_FALSE(Session()->IsFloating());
    Frame()->Tools().Switch(nullptr, ids::kToolFill);
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditPaste));
    EXPECT_TRUE(Session()->IsFloating());
    // Pasting tiles ends the object selection too, and switches from the fill tool to the tile
    // tool.
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_EQ(Frame()->Tools().Current(), ids::kToolTile);
}

TEST_F(ObjectToolTest, ShiftArrowsMoveSelectedObjectsByATileWithinTheMap)
{
    Place({Rock(16, 100), Rock(60, 100)});
    Click(QPoint(20, 110));
    Click(QPoint(70, 110), Qt::ShiftModifier);
    ASSERT_EQ(Selection().Count(), 2);
    struct Case {
        int key;
        int16_t x, y; // of the rock first at (16, 100)
    };
    // Left twice: the second would leave the map and does nothing.
    for (const Case& c : {Case{Qt::Key_Right, 32, 100}, Case{Qt::Key_Down, 32, 116}, Case{Qt::Key_Left, 16, 116},
                          Case{Qt::Key_Left, 0, 116}, Case{Qt::Key_Left, 0, 116}, Case{Qt::Key_Up, 0, 100}}) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ShiftModifier);
        QCoreApplication::sendEvent(View(), &press);
        // Node 1 is the rock picked first, since new picks go to the front.
        const SelectedObject& rock = Selection().Nodes()[1];
        EXPECT_EQ(rock.record.X(), c.x);
        EXPECT_EQ(rock.record.Y(), c.y);
        EXPECT_EQ(PlacedBox(rock).left, c.x);
        // 60 - 16 = 44 has to hold after each key. At the left edge the second rock still has
        // room, but the group stops as a whole.
        EXPECT_EQ(Selection().Nodes()[0].record.X() - rock.record.X(), 44);
        const Rect b = Selection().Bounds();
        EXPECT_EQ(View()->ObjectFloat()->geometry().topLeft(),
                  View()->Geometry().MapToClient(QRect(b.left, b.top, 1, 1)).topLeft());
    }
    View()->ClearSelection(true);
    EXPECT_TRUE(Holds(Rock(0, 100)));
    EXPECT_TRUE(Holds(Rock(44, 100)));
}

TEST_F(ObjectToolTest, TheRightButtonTogglesTheDialogOnTheOneSelectedObject)
{
    // With this setting off, selecting an object does not open the dialog by itself, so its state
    // below comes from the right button alone.
    Frame()->Settings().showObjectSettingsDialog = false;
    Place({Rock(100, 100), Rock(200, 100)});
    Click(QPoint(110, 110));
    ASSERT_EQ(Selection().Count(), 1);
    ASSERT_FALSE(Dialog().Window()->isVisible());
    // Clicks with the right button and returns whether the dialog is visible afterwards.
    auto right = [&](QPoint at) {
        Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at);
        Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
        return Dialog().Window()->isVisible();
    };
    EXPECT_FALSE(right(QPoint(300, 300))) << "beside the object";
    EXPECT_TRUE(right(QPoint(110, 110)));
    EXPECT_EQ(Dialog().Window()->windowTitle(), QStringLiteral("o_rocks-rock.cfs : Row 0  "));
    EXPECT_FALSE(right(QPoint(110, 110)));
    // Two selected, or the dialog following the selection by itself: the button leaves it alone.
    Click(QPoint(210, 110), Qt::ShiftModifier);
    EXPECT_FALSE(right(QPoint(110, 110)));
    // A second Shift click on a selected object takes it out again, which leaves the one rock.
    Click(QPoint(210, 110), Qt::ShiftModifier);
    Frame()->Settings().showObjectSettingsDialog = true;
    ASSERT_EQ(Selection().Count(), 1);
    // Closed by hand while the setting is on. The right button would open it if it still toggled,
    // so staying hidden shows that it is ignored.
    Dialog().ShowWindow(false);
    EXPECT_FALSE(right(QPoint(110, 110)));
}

// The rows users met: a typed value, two objects made into three, snapping on, the settings
// window's switch, and the flag stamping enabled only where it acts.
TEST_F(ObjectToolTest, ATypedAnimationTimeIsKeptOnEveryWayTheSelectionEnds)
{
    // The palette's choice, for Find Next.
    Frame()->Palette()->ShowCategoryPane(ids::kToolObject);
    CFSViewerPane* pane = Frame()->Palette()->Pane(CFSViewerPane::kObjects);
    pane->SetCategory(2);
    pane->SelectBySprite(0);
    ObjectClipboard clipboard;
    struct Ending {
        // gtest's ASSERT macros return from the function they are in. Inside these lambdas that
        // ends only the lambda, and the round carries on after it.
        const char* name;
        std::function<void()> end;
    };
    const QString saved = dir.path() + QStringLiteral("/typed.map");
    const std::vector<Ending> endings = {
        {"Drop Selection", [&] { ASSERT_TRUE(Frame()->SendCommand(ids::kDropSelection)); }},
        {"Save", [&] { ASSERT_TRUE(Doc()->DoSave(saved)); }},
        {"Paste", [&] { object_commands::PasteObjects(View()->Host(), clipboard); }},
        {"Find Next", [&] { ASSERT_TRUE(Frame()->SendCommand(ids::kFindNextObject)); }},
        {"a tool change", [&] { Frame()->SelectTool(ids::kToolFloor); }},
        {"Next Object Layer", [&] { ASSERT_TRUE(Frame()->SendCommand(ids::kNextObjectLayer)); }},
    };
    // The lambdas hold the clipboard by reference, so the Paste ending sees it filled although
    // that happens after the list is made.
    SelectedObject far;
    far.record = Rock(2000, 2000, 1);
    clipboard.Copy(std::vector<SelectedObject>{far});
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        Frame()->SelectTool(ids::kToolObject);
        ClearMap();
        Place({Rock(100, 100), Rock(110, 110)});
        // Over both: the nearer is picked, the other is the next layer.
        Click(QPoint(120, 120));
        // The rocks' middles are (116, 116) and (126, 126). The click at (120, 120) is nearer to
        // the first, so that one gets the typed time.
        ASSERT_EQ(Selection().Count(), 1);
        ASSERT_TRUE(Dialog().Window()->isVisible());
        // Only puts the text in the field, with no key or click to confirm it. Each ending has to
        // carry the value to the object by itself.
        platform::SetControlText(Control(Dialog().Window(), ids::kObjAnimationTime), QStringLiteral("500"));
        e.end();
        // Some endings leave an object selected. Dropping it puts everything in the map, where the
        // counts and times are read.
        View()->ClearSelection(true);
        // Every object once, the first with what was typed.
        ASSERT_EQ(Placed(), e.name == std::string("Paste") ? 3u : 2u);
        std::vector<std::pair<int, uint32_t>> times;
        for (const LevelObjectRecord& r : Session()->Map().Objects().GetRecords())
            if (r.X() < 200)
                times.emplace_back(r.X(), r.AnimationTime());
        // The pasted object is left out by its position, x 200 or more. The rock at 110 must still
        // have time 0, or the typed value went to the wrong object.
        std::sort(times.begin(), times.end());
        EXPECT_EQ(times, (std::vector<std::pair<int, uint32_t>>{{100, 500}, {110, 0}}));
    }
}

TEST_F(ObjectToolTest, PickingNudgingCyclingAndFindingNeverMakeTwoObjectsOfOne)
{
    Frame()->Palette()->ShowCategoryPane(ids::kToolObject);
    CFSViewerPane* pane = Frame()->Palette()->Pane(CFSViewerPane::kObjects);
    pane->SetCategory(2);
    pane->SelectBySprite(0);
    // Both commands put the selected object back and pick up another. If either step were missed,
    // an object would be doubled or lost.
    for (const int cycle : {ids::kNextObjectLayer, ids::kFindNextObject}) {
        SCOPED_TRACE(cycle);
        Frame()->SelectTool(ids::kToolObject);
        ClearMap();
        Place({Rock(100, 100), Rock(110, 110)});
        // Map point (120, 120), wherever the last round's nudge scrolled the view: the rock at
        // (100, 100) has the nearer middle.
        Click(OnScreen(120, 120));
        // Moves the picked rock from x 100 to 116. Its changed position must go back to the map,
        // and the old one must not remain there as a second object.
        QTest::keyClick(View(), Qt::Key_Right, Qt::ShiftModifier);
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(Frame()->SendCommand(cycle));
            // Placed and selected objects together must be two after each step, wherever each of
            // them is.
            EXPECT_EQ(Placed() + static_cast<size_t>(Selection().Count()), 2u);
        }
        ASSERT_TRUE(Frame()->SendCommand(ids::kDropSelection));
        EXPECT_EQ(Places(), (std::vector<std::pair<int, int>>{{110, 110}, {116, 100}}));
    }
}

TEST_F(ObjectToolTest, AMovedObjectKeepsWhatWasTypedAndTheWindowShowsWhereItIs)
{
    struct Move {
        const char* name;
        std::function<void()> move;
        std::pair<int, int> to;
    };
    // From (100, 96) the nudges go 16 pixels either way. The drag covers 35 by 40 pixels, two
    // whole tiles each way, and ends at (132, 128). Switching snapping on takes x 100 to 96 and
    // leaves y, already a multiple of 16.
    const std::vector<Move> moves = {
        {"Shift+Right", [&] { QTest::keyClick(View(), Qt::Key_Right, Qt::ShiftModifier); }, {116, 96}},
        {"Shift+Down", [&] { QTest::keyClick(View(), Qt::Key_Down, Qt::ShiftModifier); }, {100, 112}},
        {"Shift+Left", [&] { QTest::keyClick(View(), Qt::Key_Left, Qt::ShiftModifier); }, {84, 96}},
        {"a drag",
         [&] {
             Drag(OnScreen(110, 110), {OnScreen(130, 115), OnScreen(145, 150)});
         },
         {132, 128}},
        {"Snap To Grid switched on",
         [&] {
             Frame()->Settings().snapToGrid = false;
             ASSERT_TRUE(Frame()->SendCommand(ids::kSnapToGrid));
         },
         {96, 96}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        // The last row switches snapping off and on by command, and the drag row needs it on, so
        // each round sets it afresh.
        Frame()->Settings().snapToGrid = true;
        ClearMap();
        Place({Rock(100, 96)});
        // A nudge may scroll the view, so the point is worked out again for each round.
        Click(OnScreen(110, 110));
        ASSERT_TRUE(Dialog().Window()->isVisible());
        platform::SetControlText(Control(Dialog().Window(), ids::kObjAnimationTime), QStringLiteral("500"));
        m.move();
        ASSERT_EQ(Selection().Count(), 1);
        // The location field must follow the move while the typed time, not yet confirmed, stays
        // in its own field. Refreshing the whole window from the record would lose it.
        EXPECT_EQ(platform::ControlText(Control(Dialog().Window(), ids::kObjLocation)),
                  QStringLiteral(" %1, %2").arg(m.to.first).arg(m.to.second));
        EXPECT_EQ(platform::ControlText(Control(Dialog().Window(), ids::kObjAnimationTime)), QStringLiteral("500"));
        ASSERT_TRUE(Frame()->SendCommand(ids::kDropSelection));
        EXPECT_EQ(Places(), (std::vector<std::pair<int, int>>{m.to}));
        ASSERT_EQ(Placed(), 1u);
        // After the drop there is one object, at the new place, and it has the typed time.
        EXPECT_EQ(Session()->Map().Objects().GetRecords()[0].AnimationTime(), 500u);
    }
}

TEST_F(ObjectToolTest, SnapToGridSwitchedOnSnapsTheSelection)
{
    Frame()->Settings().snapToGrid = false;
    // Off the grid both ways, by 4 and by 7 pixels, so each direction has to be corrected.
    Place({Rock(100, 103)});
    Click(QPoint(110, 110));
    ASSERT_TRUE(Frame()->SendCommand(ids::kSnapToGrid));
    EXPECT_TRUE(Frame()->Settings().snapToGrid);
    const Rect placed = PlacedBox(Selection().Nodes()[0]);
    EXPECT_EQ(placed.left % 16, 0);
    EXPECT_EQ(placed.top % 16, 0);
    // The object window has to move with the snapped selection, and not stay where the click first
    // showed it.
    EXPECT_EQ(View()->ObjectFloat()->geometry(), View()->Geometry().MapToClient(ToQt(Selection().Bounds())));
}

TEST_F(ObjectToolTest, TheObjectSettingsSwitchHidesAndShowsTheWindow)
{
    Place({Rock(100, 100)});
    Click(QPoint(110, 110));
    ASSERT_TRUE(Dialog().Window()->isVisible());
    // The object stays selected throughout, so the second command can show the window again
    // without a new click.
    ASSERT_TRUE(Frame()->SendCommand(ids::kObjectSettingsDialog));
    EXPECT_FALSE(Dialog().Window()->isVisible());
    ASSERT_TRUE(Frame()->SendCommand(ids::kObjectSettingsDialog));
    EXPECT_TRUE(Dialog().Window()->isVisible());
}

TEST_F(ObjectToolTest, AutoUpdateFlagsIsEnabledOnlyOnTheFlagLayers)
{
    // Asks for the command's state without running it, so no message box has to be scripted.
    const auto enabled = [&] { return Frame()->UpdateCommand(ids::kAutoUpdateFlags).Enabled(); };
    EXPECT_FALSE(enabled()) << "the object tool";
    Frame()->SelectTool(ids::kToolFloor);
    EXPECT_FALSE(enabled()) << "the floor layer";
    Frame()->SelectTool(ids::kToolPhysics);
    EXPECT_TRUE(enabled());
    Frame()->SelectTool(ids::kToolVision);
    EXPECT_TRUE(enabled());
}

} // namespace
} // namespace editor
