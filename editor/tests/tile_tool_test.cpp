// The tile tools worked with the mouse and the keys in a running editor: the band, lifting and
// dropping, the other buttons, the fill tool, keys and autoscroll under manual timers, the
// clipboard between two maps and the map-wide tile commands.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_ids.h"
#include "editor/model/map_data.h"
#include "editor/tools/tile_commands.h"
#include "editor/tile_float_wnd.h"
#include "editor_fixture.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/app/mouse_capture.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/file_path.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

using platform::testing_support::MessageExpectation;

// The tests share one way of working: they plant values straight in the map, drive the view with
// made-up mouse and key events or with commands sent to the frame, and read the result back from
// the session, the tiles and the undo history. SetUp leaves a new map open with the tile tool
// current, so a press on the view goes to that tool unless a test switches.
class TileToolTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWithNewMap();
        Frame()->Tools().Switch(nullptr, ids::kToolTile);
    }

    // Delivers one event to the view's screen widget at a client point. sendEvent handles it
    // before returning, so a check may follow at once. As in Qt, `button` is the one that changed
    // and `buttons` are those held after the event: a move passes NoButton with the held button, a
    // release passes the button with none held.
    static void Mouse(CEditorView* view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at,
                      Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* screen = view->Screen();
        QMouseEvent event(type, QPointF(at), QPointF(screen->mapToGlobal(at)), button, buttons, keys);
        QCoreApplication::sendEvent(screen, &event);
    }
    // A left-button drag from one client point to another.
    static void Drag(CEditorView* view, QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // One press, one move and one release. The single move jumps straight to the end point, so
        // the tools see no points in between.
        Mouse(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from, keys);
        Mouse(view, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to, keys);
        Mouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to, keys);
    }
    // A press and release on the same point, without a move, for whichever button is given.
    static void Click(CEditorView* view, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        Mouse(view, QEvent::MouseButtonPress, button, button, at, keys);
        Mouse(view, QEvent::MouseButtonRelease, button, Qt::NoButton, at, keys);
    }
    // The middle of a tile of the view's first screen.
    static QPoint At(int column, int row) { return {column * 16 + 8, row * 16 + 8}; }
    // A reference into the active map's own tiles. Writing through it adds no undo step, so a test
    // can plant tiles first and still count the steps that the tools make.
    MapTile& Tile(int column, int row) { return Session()->Map().Tile(column, row); }
    // Keys go to the view itself, while the mouse events above go to its screen widget.
    void Key(int key, Qt::KeyboardModifiers keys = Qt::NoModifier) { QTest::keyClick(View(), Qt::Key(key), keys); }
};

TEST_F(TileToolTest, BandLiftMoveAndDrop)
{
    for (int c = 5; c < 8; ++c)
        Tile(c, 5).SetFloor(3);
    // Pressed in tile (5, 5), released in tile (8, 6): tiles 5..7 of row 5.
    Mouse(View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(83, 83));
    // 136 / 16 is column 8 and 104 / 16 is row 6. The end of a selection is exclusive, so a band
    // has to be released one tile beyond the last column and row it should take.
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(136, 104));
    // The selection text is read here while the band is still open, so the view is given the mouse
    // position as well as the move event.
    View()->SetMousePosition(QPoint(136, 104));
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("5,5 --> 8,6"));
    // The screen holds the mouse capture from the press to the release, which lets a band follow
    // the mouse beyond the window.
    EXPECT_EQ(platform::MouseCapture::Owner(), View()->Screen());
    Mouse(View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(136, 104));
    EXPECT_EQ(platform::MouseCapture::Owner(), nullptr);
    ASSERT_TRUE(Session()->HasTileSelection());
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("5,5 --> 8,6"));
    // A drag within one row selects nothing.
    Drag(View(), At(20, 20), At(23, 20));
    // Start and end are both in row 20. With an exclusive end that is a height of zero rows, so
    // the earlier selection goes and no new one takes its place.
    EXPECT_FALSE(Session()->HasTileSelection());
    Drag(View(), At(5, 5), QPoint(136, 104));

    // Shift at the press cuts; the tiles follow the mouse by whole tiles.
    Doc()->SetModifiedFlag(false);
    // The press lands inside the selection, so it lifts the tiles instead of starting a new band.
    // The cut happens at the press, before the mouse has moved, as the checks below show.
    Mouse(View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, At(6, 5), Qt::ShiftModifier);
    EXPECT_TRUE(Session()->IsFloating());
    EXPECT_EQ(Session()->FloatSource(), MapSession::kFloatCut);
    // The cut clears the whole tile value, with its other layers, and not just the floor.
    EXPECT_EQ(Tile(6, 5).value, 0u);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(View()->TileFloat()->isVisible());
    EXPECT_FALSE(Frame()->Palette()->isVisible()) << "hidden while the tiles are dragged";
    // The distance counts, not the tiles crossed: 40 pixels are two and a half tiles, so the float
    // moves two, from column 5 to column 7. The mouse itself goes from x 104 to 144, which is
    // three columns on, from 6 to 9.
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, At(6, 5) + QPoint(40, 0));
    Mouse(View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, At(6, 5) + QPoint(40, 0));
    EXPECT_TRUE(Frame()->Palette()->isVisible());
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("7,5 --> 10,6"));
    // The float's window starts one pixel above and to the left of its first tile, which lies at
    // 112, 80.
    EXPECT_EQ(View()->TileFloat()->pos(), QPoint(7 * 16 - 1, 5 * 16 - 1));

    // Ctrl stamps a copy and keeps floating; a click outside drops.
    Mouse(View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, At(8, 5), Qt::ControlModifier);
    // The stamp was left in row 5 at the press. The float then goes down 32 pixels, two rows, so
    // the later drop lands in row 7 and can be told apart from the stamp.
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, At(8, 7), Qt::ControlModifier);
    Mouse(View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, At(8, 7));
    EXPECT_EQ(Tile(9, 5).Floor(), 3) << "the stamp";
    EXPECT_TRUE(Session()->IsFloating());
    // Tile (30, 30) is outside the float. This click drops the tiles and does not start a new
    // band, and the dropped tiles stay selected.
    Click(View(), Qt::LeftButton, At(30, 30));
    EXPECT_FALSE(Session()->IsFloating());
    EXPECT_TRUE(Session()->HasTileSelection());
    EXPECT_EQ(Tile(9, 7).Floor(), 3) << "the drop";

    // Undo takes back the drop, the stamp and the cut.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditUndo));
    EXPECT_EQ(Tile(9, 7).Floor(), 0);
    EXPECT_EQ(Tile(9, 5).Floor(), 0);
    // Three undos reach back to the cut, so the two moves of the float in between made no steps of
    // their own.
    EXPECT_EQ(Tile(6, 5).Floor(), 3);
    // Choosing the physics layer discards a float.
    tile_commands::FloatSelection(View()->Host());
    ASSERT_TRUE(Session()->IsFloating());
    Frame()->SelectTool(ids::kToolPhysics);
    EXPECT_FALSE(Session()->IsFloating());
    EXPECT_FALSE(View()->TileFloat()->isVisible());
}

TEST_F(TileToolTest, OtherButtonsPaintEraseFloodAndPick)
{
    Session()->SetCurrentFloor(4);
    Doc()->SetModifiedFlag(false);
    Mouse(View(), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, At(2, 2));
    EXPECT_EQ(Tile(2, 2).Floor(), 4);
    // The tile changes at the press, but its undo step is stored at the release, so one press and
    // release make one step.
    EXPECT_FALSE(Session()->History().CanUndo()) << "stored on release";
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::RightButton, At(3, 2));
    EXPECT_EQ(Tile(3, 2).Floor(), 0) << "moving paints nothing more";
    Mouse(View(), QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, At(3, 2));
    EXPECT_TRUE(Session()->History().CanUndo());
    EXPECT_TRUE(Doc()->IsModified());
    // The same value again: recorded, not modified.
    Doc()->SetModifiedFlag(false);
    Click(View(), Qt::RightButton, At(2, 2));
    EXPECT_FALSE(Doc()->IsModified());
    // One step from the first stroke and one from painting the same value again. The modified flag
    // follows a change of value, while the history also counts a stroke that changed nothing.
    EXPECT_EQ(Session()->History().UndoCount(), 2u);
    // The middle button erases, and lets the mouse go at its release.
    Click(View(), Qt::MiddleButton, At(2, 2));
    EXPECT_EQ(Tile(2, 2).Floor(), 0);
    EXPECT_EQ(platform::MouseCapture::Owner(), nullptr);

    // Inside a selection: fill it; with Shift flood only the matching tiles within it.
    Drag(View(), At(10, 10), At(14, 13)); // tiles 10..13 x 10..12
    // A different floor in the middle of the selection tells a flood, which must go around it,
    // from a plain fill, which covers it.
    Tile(11, 11).SetFloor(9);
    // The flood starts from the clicked tile's floor, 0, and takes the connected tiles with the
    // same floor. Of the twelve selected tiles eleven become 4, and the 9 at (11, 11) stays.
    Click(View(), Qt::RightButton, At(10, 10), Qt::ShiftModifier);
    EXPECT_EQ(Tile(13, 12).Floor(), 4);
    EXPECT_EQ(Tile(11, 11).Floor(), 9);
    // This tile also had floor 0 and touches the flooded area, so the edge of the selection is
    // what stopped the flood.
    EXPECT_EQ(Tile(14, 12).Floor(), 0) << "held to the selection";
    const size_t steps = Session()->History().UndoCount();
    Click(View(), Qt::RightButton, At(10, 10), Qt::ShiftModifier);
    // The clicked tile already holds the current floor 4, so the flood has no work and leaves the
    // history as it was. A plain repeat stroke, as checked above, does add a step.
    EXPECT_EQ(Session()->History().UndoCount(), steps) << "nothing to flood: no step";
    // Without Shift the whole selection takes the value, whichever of its tiles is clicked. The
    // click is on (12, 11), and (11, 11) goes from 9 to 4.
    Click(View(), Qt::RightButton, At(12, 11));
    EXPECT_EQ(Tile(11, 11).Floor(), 4);
    // The middle button follows the same rule with floor 0: a click inside the selection erases
    // the whole of it.
    Click(View(), Qt::MiddleButton, At(12, 11));
    EXPECT_EQ(Tile(11, 11).Floor(), 0);
    // Outside: the clicked tile becomes the selection and is filled.
    Click(View(), Qt::RightButton, At(20, 3));
    EXPECT_EQ(Tile(20, 3).Floor(), 4);
    // A selection of one tile, written with its exclusive end one column and one row further on.
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("20,3 --> 21,4"));

    // A double click picks the edited layer's value.
    Tile(5, 6).SetPhysics(7);
    Tile(5, 6).SetFloor(12);
    Frame()->SelectTool(ids::kToolPhysics);
    // With the physics layer chosen the pick takes physics 7. The tile's floor is 12, so a current
    // floor that is still 4 shows that the other layer was left alone.
    Mouse(View(), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, At(5, 6));
    EXPECT_EQ(Session()->CurrentPhysics(), 7);
    EXPECT_EQ(Session()->CurrentFloor(), 4);
    Frame()->Tools().Switch(nullptr, ids::kToolObject);
    Frame()->Settings().tilePhysicsDisplay = false;
    // The tile's floor is still 12, so a pick made here would show as a current floor of 12.
    Mouse(View(), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, At(5, 6));
    EXPECT_EQ(Session()->CurrentFloor(), 4) << "not with the object tool";
}

TEST_F(TileToolTest, DeleteSelectionDiscardsFloatingTilesAndForgetsASelection)
{
    // One row per way a selection can stand when the delete command comes: copied into a float,
    // cut into a float, or just selected.
    struct Case {
        const char* name;
        Qt::KeyboardModifiers lift; // none: the selection is not lifted
        bool lifted;
        int left; // the floor left in the selected tile
    };
    // Deleting a float throws away the lifted tiles and does not put them back. A copy never left
    // the map, so 3 remains; a cut had already emptied the tile, so 0 remains. A plain selection
    // is forgotten and its tile keeps its floor.
    for (const Case& c : {Case{"copied float", Qt::NoModifier, true, 3}, Case{"cut float", Qt::ShiftModifier, true, 0},
                          Case{"plain selection", Qt::NoModifier, false, 3}}) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the cut float leaves the tile empty for the case after
        // it.
        Tile(5, 5).SetFloor(3);
        // From (5, 5) to the exclusive end (6, 6) is a selection of one tile.
        Drag(View(), At(5, 5), At(6, 6));
        ASSERT_TRUE(Session()->HasTileSelection());
        if (c.lifted) {
            // A press and release on the spot is enough to lift the tile: with Shift it is cut,
            // without a key it is copied.
            Mouse(View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, At(5, 5), c.lift);
            Mouse(View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, At(5, 5), c.lift);
            ASSERT_TRUE(Session()->IsFloating());
        }
        ASSERT_TRUE(Frame()->SendCommand(ids::kDeleteSelection));
        EXPECT_FALSE(Session()->IsFloating());
        EXPECT_FALSE(Session()->HasTileSelection());
        EXPECT_EQ(Tile(5, 5).Floor(), c.left);
        // SendCommand returns false here, with neither a float nor a selection for the command to
        // work on.
        EXPECT_FALSE(Frame()->SendCommand(ids::kDeleteSelection)) << "nothing left to delete";
    }
}

TEST_F(TileToolTest, FillToolAsksAbove200Tiles)
{
    // The command switches to the fill tool, and sent again at the end of the test it switches
    // back to the tile tool.
    ASSERT_TRUE(Frame()->SendCommand(ids::kFillSelection));
    EXPECT_EQ(Frame()->Tools().Current(), ids::kToolFill);
    Session()->SetCurrentFloor(2);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    services.messages.Expect(
        QStringLiteral("This fill operation will fill over 200 tiles are you sure you want to do this?"),
        platform::kIdNo);
    // On the new map the floor-0 region around (1, 1) is far more than 200 tiles. After the answer
    // No, neither the tiles nor the history may change.
    Click(View(), Qt::LeftButton, At(1, 1));
    EXPECT_EQ(Tile(1, 1).Floor(), 0);
    EXPECT_FALSE(Session()->History().CanUndo());
    // A region of 150 tiles asks nothing.
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 10; ++r)
            Tile(c, r).SetFloor(1);
    // 15 columns by 10 rows of floor 1 are 150 tiles, under the limit, so no message is queued for
    // this click. The fill reaches the far corner (14, 9) and stops at (15, 9), which has floor 0.
    Click(View(), Qt::LeftButton, At(3, 3));
    EXPECT_EQ(Tile(14, 9).Floor(), 2);
    EXPECT_EQ(Tile(15, 9).Floor(), 0);
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditUndo));
    // One undo takes back the whole fill, so its 150 tiles are a single step.
    EXPECT_EQ(Tile(14, 9).Floor(), 1);
    ASSERT_TRUE(Frame()->SendCommand(ids::kFillSelection));
    EXPECT_EQ(Frame()->Tools().Current(), ids::kToolTile);
}

TEST_F(TileToolTest, KeysMoveTheFloatOrScroll)
{
    // Shift+Left at column 0 does nothing.
    Drag(View(), At(0, 2), At(2, 4));
    tile_commands::FloatSelection(View()->Host());
    ASSERT_TRUE(Session()->IsFloating());
    // The float's place on the screen, kept to show later that scrolling leaves it there.
    const QPoint placed = View()->TileFloat()->pos();
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("0,2 --> 2,4"));
    // Shift+Right with room to scroll: the view scrolls under the float, which stays put.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // The first column shown goes from 0 to 1 and the selection from column 0 to column 1. Both
    // move by one tile, so the float covers a new place on the map without moving on the screen.
    EXPECT_EQ(View()->Geometry().columns.first, 1);
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("1,2 --> 3,4"));
    EXPECT_EQ(View()->TileFloat()->pos(), placed);
    // Shift+Down at the map's bottom moves the float on the screen.
    View()->ClearSelection(true);
    const ViewGeometry shown = View()->Geometry();
    // How many rows fit in the window, taken from the view because the window size is not fixed
    // here.
    const int rows = shown.rows.end - shown.rows.first;
    // Shows the last rows of the map, which end at row 2048, so the view has no room left to
    // scroll down.
    View()->ScrollTo(0, 2048 - rows, shown.columns.end - shown.columns.first, 2048);
    // At() counts from the corner of the view, so after the scroll this band starts in map row
    // 2048 - rows + 3.
    Drag(View(), At(3, 3), At(5, 5));
    tile_commands::FloatSelection(View()->Host());
    const QPoint before = View()->TileFloat()->pos();
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // The view cannot scroll further, so the float itself goes down one tile, 16 pixels, and the
    // first row shown stays the same.
    EXPECT_EQ(View()->TileFloat()->pos(), before + QPoint(0, 16));
    EXPECT_EQ(View()->Geometry().rows.first, 2048 - rows);
    // Without Shift the keys scroll; Shift+Page Up scrolls left.
    View()->ClearSelection(true);
    // Away from the edges of the map, so that there is room to scroll up and to the left as well
    // as down.
    View()->ScrollTo(50, 50, 50 + 20, 50 + 15);
    Key(Qt::Key_Down);
    EXPECT_EQ(View()->Geometry().rows.first, 51);
    Key(Qt::Key_PageUp, Qt::ShiftModifier);
    // How far a page goes depends on the width of the window, so the test asks for a smaller first
    // column and for unchanged rows.
    EXPECT_LT(View()->Geometry().columns.first, 50);
    EXPECT_EQ(View()->Geometry().rows.first, 51);
}

TEST_F(TileToolTest, AutoscrollWhileDraggingABand)
{
    const QRect client = View()->ClientRect();
    View()->ScrollTo(100, 100, 100 + client.width() / 16, 100 + client.height() / 16);
    // With the view scrolled to (100, 100), this press anchors the band on map tile (103, 103).
    Mouse(View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, At(3, 3));
    // Ten pixels inside the bottom edge: a row every 55 ms, the anchor staying on its tile.
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(100, client.height() - 10));
    EXPECT_EQ(services.timers.Interval(View(), kBandScrollTimer), 55);
    // The timers are manual: one Fire stands for one tick, so the view moves by exactly one row
    // and the test need not wait.
    services.timers.Fire(kBandScrollTimer);
    EXPECT_EQ(View()->Geometry().rows.first, 101);
    View()->SetMousePosition(QPoint(100, 100));
    // The anchor is kept in map tiles. Had it been kept as a client point, the scroll by one row
    // would have turned it into 103,104.
    EXPECT_TRUE(View()->SelectionText().startsWith(QStringLiteral("103,103 -->")));
    // Below the window: a page every 300 ms.
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(100, client.height() + 30));
    EXPECT_EQ(services.timers.Interval(View(), kBandScrollTimer), 300);
    // A page is the number of whole rows that fit in the client area.
    const int page = client.height() / 16;
    services.timers.Fire(kBandScrollTimer);
    EXPECT_EQ(View()->Geometry().rows.first, 101 + page);
    // Back inside: the timer stops; the release ends the band.
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(100, 100));
    // An interval of -1 means that the view has no such timer running.
    EXPECT_EQ(services.timers.Interval(View(), kBandScrollTimer), -1);
    Mouse(View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(100, 100));
    // The band still starts at 103,103 after scrolling by one row and then by a whole page.
    EXPECT_TRUE(View()->SelectionText().startsWith(QStringLiteral("103,103 -->")));

    // At the bottom of the map the band scrolls no further.
    View()->ClearSelection(true);
    const int rows = client.height() / 16;
    View()->ScrollTo(100, 2048 - rows, 100 + client.width() / 16, 2048);
    Mouse(View(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, At(3, 3));
    Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(100, client.height() - 10));
    // A tick with the last row already in view must leave the first row where it is.
    services.timers.Fire(kBandScrollTimer);
    EXPECT_EQ(View()->Geometry().rows.first, 2048 - rows);
    Mouse(View(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(100, 100));
    EXPECT_EQ(services.timers.Interval(View(), kBandScrollTimer), -1);
}

TEST_F(TileToolTest, ClipboardAcrossTwoMapsWithAFloatPending)
{
    // View() follows the active map, so the first view is kept in a pointer for use after the
    // second map opens.
    CEditorView* first = View();
    first->Map()->Tile(1, 1).SetFloor(11);
    // One tile, the one with floor 11, so a single value tells which map a pasted tile came from.
    Drag(first, At(1, 1), At(2, 2));
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditCopy));
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditPaste));
    ASSERT_TRUE(first->GetDocument()->Session()->IsFloating());
    EXPECT_EQ(first->GetDocument()->Session()->FloatSource(), MapSession::kFloatPasted);

    app->OnFileNew();
    CEditorView* second = View();
    ASSERT_NE(second, first);
    // The tile tool is chosen again once the new map is the active one.
    Frame()->Tools().Switch(nullptr, ids::kToolTile);
    second->Map()->Tile(1, 1).SetFloor(22);
    Drag(second, At(1, 1), At(2, 2));
    // The cut replaces the clipboard's contents with floor 22 while the first map still floats
    // tiles pasted from the older contents, floor 11.
    ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditCut));
    EXPECT_EQ(second->Map()->Tile(1, 1).Floor(), 0);
    EXPECT_EQ(Frame()->Tiles().Tiles()->At(0, 0).Floor(), 22);

    // The first map's float still shows and drops its own tiles.
    tile_commands::DropFloatingTiles(first->Host());
    // The selection is in map pixels and starts one pixel before its first tile. Adding 1 before
    // dividing finds the right tile: for tile 1 the edge is 15, and 15 / 16 would give 0, but 16 /
    // 16 gives 1.
    const Rect placed = first->CurrentSession()->Selection();
    EXPECT_EQ(first->Map()->Tile((placed.left + 1) / 16, (placed.top + 1) / 16).Floor(), 11);
    // Pasted twice in the second map, dropped twice: the clipboard stays intact.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditPaste));
        // The drop puts the float on the map before the next paste. Neither command takes the
        // tiles out of the clipboard, so the second round works as the first did.
        ASSERT_TRUE(Frame()->SendCommand(ids::kDropSelection));
    }
    EXPECT_EQ(Frame()->Tiles().Tiles()->At(0, 0).Floor(), 22);
}

TEST_F(TileToolTest, MapWideCommands)
{
    // Misaligned vision is looked for while the vision layer is shown.
    Frame()->SelectTool(ids::kToolVision);
    for (int i = 0; i < 150; ++i)
        Tile(i % 100, 7 + i / 100).SetVision(1);
    // The loop set vision on 150 tiles, the whole of row 7 up to column 99 and columns 0 to 49 of
    // row 8. Physics on (0, 7) takes one of them out, so 149 are misaligned.
    Tile(0, 7).SetPhysics(1);
    services.messages.Expect(MessageExpectation{
        "There were more misaligned tiles than this program could keep track of.\nYou will have to run this process "
        "again after you correct all the current tiles.",
        QStringLiteral("Editor"), platform::MessageIcon::kInformation});
    ASSERT_TRUE(Frame()->SendCommand(ids::kFindMisalignedVision));
    // The list stops at 99 of the 149, which is why the message about too many tiles is expected.
    EXPECT_EQ(Session()->MisalignedCount(), 99);
    // The search selects the first tile it found. (0, 7) has physics, so that is (1, 7).
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("1,7 --> 2,8"));
    // 98 steps on from the first tile reach the 99th and last in the list: column 1 + 98 = 99,
    // still in row 7.
    for (int i = 0; i < 98; ++i)
        ASSERT_TRUE(Frame()->SendCommand(ids::kFindNextMisalignedVision));
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("99,7 --> 100,8"));
    ASSERT_TRUE(Frame()->SendCommand(ids::kFindNextMisalignedVision));
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("1,7 --> 2,8")) << "after the last, the first again";

    // The search left one tile selected, so the command asks about the selected area and clears
    // (1, 7) but not its neighbour (2, 7).
    services.messages.Expect(
        QStringLiteral("This operation will clear all vision flags on tiles that have no physics set within the "
                       "selected area.\n\nAre you sure you want to do this?"),
        platform::kIdYes);
    ASSERT_TRUE(Frame()->SendCommand(ids::kClearMisalignedVision));
    EXPECT_EQ(Tile(1, 7).Vision(), 0);
    EXPECT_EQ(Tile(2, 7).Vision(), 1);
    services.messages.Expect(
        QStringLiteral("This operation will clear all vision flags on tiles that have no physics set on the entire "
                       "map.\n\nAre you sure you want to do this?"),
        platform::kIdYes);
    // Without a selection the same command works on the entire map and asks with the other text,
    // queued just above.
    View()->ClearSelection(true);
    ASSERT_TRUE(Frame()->SendCommand(ids::kClearMisalignedVision));
    EXPECT_EQ(Tile(2, 7).Vision(), 0);
    EXPECT_EQ(Tile(0, 7).Vision(), 1) << "physics set";
    services.messages.Expect(MessageExpectation{"There are no misaligned vision tiles on this map.",
                                                QStringLiteral("Editor"), platform::MessageIcon::kInformation});
    // The tiles still holding vision now have physics too, so the search reports that there is
    // nothing to find.
    ASSERT_TRUE(Frame()->SendCommand(ids::kFindMisalignedVision));

    // Clearing the excess asks in its own dialog and cannot be undone.
    Frame()->SelectTool(ids::kToolFloor);
    // Two tiles outside the selection made below, which covers columns and rows 10 to 11. The
    // command clears (30, 30), to the right of it and below, and keeps (9, 30), which is below but
    // left of its first column.
    Tile(30, 30).SetFloor(5);
    Tile(9, 30).SetFloor(5);
    Drag(View(), At(10, 10), At(12, 12));
    const size_t steps = Session()->History().UndoCount();
    // Cancel first: the dialog comes up and the tiles stay as they are.
    services.modal.ExpectClose("WARNING!!!", platform::kIdCancel);
    ASSERT_TRUE(Frame()->SendCommand(ids::kClearExcessTiles));
    EXPECT_EQ(Tile(30, 30).Floor(), 5);
    services.modal.ExpectClose("WARNING!!!", platform::kIdOk);
    ASSERT_TRUE(Frame()->SendCommand(ids::kClearExcessTiles));
    EXPECT_EQ(Tile(30, 30).Floor(), 0);
    EXPECT_EQ(Tile(9, 30).Floor(), 5);
    EXPECT_EQ(Session()->History().UndoCount(), steps);

    Doc()->SetModifiedFlag(false);
    // Changed directly in the header, so that the reset has a colour to put back.
    Session()->Map().Header().lights[2] = LightColor{9, 9, 9, 0};
    ASSERT_TRUE(Frame()->SendCommand(ids::kResetLightColors));
    EXPECT_EQ(Session()->Map().Header().lights, MapHeader::DefaultLights());
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(TileToolTest, AMapWithMissingSpritesListsThemAndStripsOnOk)
{
    const QString path = dir.filePath(QStringLiteral("bad.map"));
    {
        // Writes the map file without the editor's help. The inner block ends the MapData before
        // the editor opens the file.
        MapData map("", Frame()->Catalogue());
        // The record gets a position and nothing else, which is enough for the map to count as one
        // with a missing sprite.
        LevelObjectRecord record;
        record.SetX(40);
        record.SetY(40);
        map.Objects().Insert(record);
        ASSERT_TRUE(map.WriteMapFile(platform::EncodeFileName(path)));
    }
    QString shown;
    // The dialog runs inside OpenDocumentFile, so its handler is queued first. It reads the text
    // while the dialog is still open, then closes it with OK.
    services.modal.Expect("CFS Error Listing", [&](QDialog& d) {
        shown = platform::ControlText(Control(&d, ids::kCfsErrorText));
        d.done(platform::kIdOk);
    });
    ASSERT_TRUE(app->OpenDocumentFile(path));
    EXPECT_EQ(shown, QStringLiteral("Missing:\n"));
    EXPECT_TRUE(Session()->Map().Objects().GetRecords().empty());

    // The same file is opened in a restarted editor, this time with Cancel. The object is there
    // again, so the OK of the first round stripped it from the open map and not from the file.
    services.modal.ExpectClose("CFS Error Listing", platform::kIdCancel);
    Stop();
    Start();
    ASSERT_TRUE(app->OpenDocumentFile(path));
    EXPECT_EQ(Session()->Map().Objects().GetRecords().size(), 1u);
}

TEST_F(TileToolTest, TheCursorShowsOverTheSelectionAndWithTheFillTool)
{
    // Moves the mouse with no button held and returns the cursor that the screen then shows.
    const auto shown = [&](QPoint at) {
        Mouse(View(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
        return View()->Screen()->cursor();
    };
    // Cursors made from a picture share one shape value in Qt, so they are told apart by comparing
    // their images.
    const auto is = [](const QCursor& cursor, int id) {
        return cursor.pixmap().toImage() == platform::Resources::Cursor(id).pixmap().toImage();
    };
    Drag(View(), At(5, 5), At(8, 7));
    EXPECT_TRUE(is(shown(At(6, 6)), ids::kSelectionCursor));
    EXPECT_EQ(shown(At(20, 20)).shape(), Qt::ArrowCursor);
    tile_commands::FloatSelection(View()->Host());
    EXPECT_TRUE(is(shown(At(6, 6)), ids::kSelectionCursor)) << "over floating tiles too";
    ASSERT_TRUE(Frame()->SendCommand(ids::kFillSelection));
    // Tile (20, 20) is outside the selection and showed the arrow before. With the fill tool its
    // cursor shows there too.
    EXPECT_TRUE(is(shown(At(20, 20)), ids::kFillCursor));
}

} // namespace
} // namespace editor
