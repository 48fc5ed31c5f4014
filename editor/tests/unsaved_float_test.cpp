// Objects or tiles that float over the map (picked up and not yet put back) are part of what the
// map shows: every way a map closes asks to save them. Yes puts them down where they show and
// writes the file, No leaves the file as it was, Cancel keeps the map open with the float.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "editor/cfs_palette_wnd.h"
#include "editor/cfs_viewer_pane.h"
#include "editor/editor_ids.h"
#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/object_dialog.h"
#include "editor/object_float_wnd.h"
#include "editor/tile_float_wnd.h"
#include "editor_fixture.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/mdi_child_frame.h"
#include "platform/ui/app/menu_builder.h"

using namespace levels;
using namespace library;
using namespace editor::model;
using editorui::display::ToQt;

namespace editor {
namespace {

// Typed into the object dialog and then looked for as the animation phase, first in the floating
// record and later in the saved file.
constexpr int kTypedDelta = 3001;
// The patterned block (columns 10-15, rows 6-11) and the crate beside it.
constexpr int kBlockLeft = 10, kBlockTop = 6, kBlockSide = 6;
// In map pixels. The block ends at x 255, so a crate 32 pixels wide that starts at 300 lies clear
// of it.
constexpr int kCrateX = 300, kCrateY = 100;

// Holds the steps shared by the runs of the test below. OpenSavedMap gives a clean map with a file
// behind it, Showing takes down what the float would put on the map, and ExpectWritten compares a
// file read afresh with that record. Showing has to run while the view still exists, because most
// of the endings destroy it.
class UnsavedFloatTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The sprite files go into the test's folder before OpenSavedMap starts a map, so the
        // editor and the catalogue built in ExpectWritten find the same sprites.
        BlobImage crates;
        crates.Add("crate.cfs", FixtureSprite(32, 32, 1, 1, "Crates", "", 1));
        crates.Save(platform::EncodeFileName(Path("o_crates.blo")));
        BlobImage floors;
        floors.Add("sand.cfs", FixtureSprite(16, 16, 1, 1, "", "", 4));
        floors.Add("mud.cfs", FixtureSprite(16, 16, 1, 1, "", "", 5));
        floors.Add("clay.cfs", FixtureSprite(16, 16, 1, 1, "", "", 6));
        floors.Save(platform::EncodeFileName(Path("f_ground.blo")));
    }

    // A saved map, unmodified: the patterned block of two floors and one crate; the tool of
    // `pane` current.
    void OpenSavedMap(CFSViewerPane::Kind pane)
    {
        StartWithNewMap();
        ShowActive(*Frame());
        // Grid snapping is off, so the pixel positions used by the test need not be multiples of a
        // grid step.
        Frame()->Settings().snapToGrid = false;
        // A checkerboard of floors 1 and 2: (10, 6) gets 1 + 16 % 2 = 1 and (11, 6) gets 2.
        // Neighbours differ, so tiles written one place off would be noticed.
        for (int row = kBlockTop; row < kBlockTop + kBlockSide; ++row)
            for (int column = kBlockLeft; column < kBlockLeft + kBlockSide; ++column)
                Session()->Map().Tile(column, row).SetFloor(static_cast<uint16_t>(1 + (column + row) % 2));
        LevelObjectRecord crate;
        crate.SetX(kCrateX);
        crate.SetY(kCrateY);
        Session()->Map().Objects().Insert(crate);
        View()->RedrawVisible();
        // The first save gives the document its path, so a later Yes or Ctrl+S has a file to write
        // to, and the question on closing can name close.map.
        ASSERT_TRUE(Doc()->DoSave(Path("close.map")));
        saved = ReadFile(Path("close.map"));
        // Picks the tool by a click on the palette, as a user would. The check after it makes sure
        // that this alone does not modify the map.
        QTest::mouseClick(Frame()->Palette()->Button(pane), Qt::LeftButton);
        ASSERT_FALSE(Doc()->IsModified());
    }

    // Sends a move at the halfway point as well as at the end, so the drag passes through a point
    // in between.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from, keys);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (from + to) / 2, keys);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to, keys);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to, keys);
    }
    // The client point of a map pixel in the active view.
    QPoint ClientOf(int x, int y) const { return View()->Geometry().MapToClient(QRect(x, y, 1, 1)).topLeft(); }
    QPoint TileCentre(int column, int row) const { return ClientOf(column * 16 + 8, row * 16 + 8); }
    // A band over the whole block.
    void SelectBlock()
    {
        // The band ends 2 pixels into tile (16, 12), at map pixel 258, 194. The end is exclusive,
        // so columns 10 to 15 and rows 6 to 11 are selected.
        Drag(TileCentre(kBlockLeft, kBlockTop),
             ClientOf((kBlockLeft + kBlockSide) * 16 + 2, (kBlockTop + kBlockSide) * 16 + 2));
        ASSERT_TRUE(Session()->HasTileSelection());
    }

    // What the float shows: its window, and what a drop puts on the map.
    struct Shown {
        QRect window;
        std::vector<LevelObjectRecord> objects;
        // The number of objects on the map itself, without those in the float.
        size_t placed = 0;
        Rect tiles;
        std::vector<uint16_t> floors;
    };
    // Reads the float from the session, as tiles when tiles float and as objects otherwise, and
    // checks on the way that the matching window is visible and lies where the session places the
    // float.
    Shown Showing() const
    {
        Shown shown;
        const MapSession& s = *Session();
        if (s.IsFloating()) {
            shown.window = View()->TileFloat()->geometry();
            // The selection reaches one pixel beyond its tiles. Deflated takes that edge off, and
            // dividing by 16 then gives tile numbers with an exclusive right and bottom.
            const Rect exact = Deflated(s.Selection());
            shown.tiles = {exact.left / 16, exact.top / 16, exact.right / 16, exact.bottom / 16};
            for (const MapTile& tile : s.FloatTiles()->tiles)
                shown.floors.push_back(tile.Floor());
            EXPECT_TRUE(View()->TileFloat()->isVisible());
        } else {
            shown.window = View()->ObjectFloat()->geometry();
            for (const SelectedObject& node : s.Objects().Nodes()) {
                // A copy of the record with the position where the float now shows, taken from
                // PlacedBox. The other values, such as the animation phase, stay as they are.
                LevelObjectRecord r = node.record;
                r.SetX(static_cast<int16_t>(PlacedBox(node).left));
                r.SetY(static_cast<int16_t>(PlacedBox(node).top));
                shown.objects.push_back(r);
            }
            shown.placed = s.Map().Objects().GetRecords().size();
            EXPECT_TRUE(View()->ObjectFloat()->isVisible());
        }
        EXPECT_EQ(shown.window,
                  View()->Geometry().MapToClient(ToQt(s.IsFloating() ? s.Selection() : s.Objects().Bounds())))
            << "the window shows the float where it lies";
        return shown;
    }
    // The saved file holds the float where it showed.
    void ExpectWritten(const Shown& shown)
    {
        // The file is read with its own catalogue and map, so the check rests on what was written
        // and not on what the editor still holds in memory.
        SpriteCatalogue catalogue(platform::ToFilePath(dir.path()));
        MapData file(platform::EncodeFileName(Path("close.map")), &catalogue);
        if (!shown.objects.empty()) {
            const std::span<LevelObjectRecord> records = file.Objects().GetRecords();
            // The crate on the map and one object dropped from the palette make two records: the
            // float is added once and nothing is lost.
            EXPECT_EQ(records.size(), shown.placed + shown.objects.size());
            // Looks for a match anywhere in the file, so the order of the records does not matter.
            // The phase is compared too, which is how the typed value is followed into the file.
            for (const LevelObjectRecord& r : shown.objects)
                EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                        [&](const LevelObjectRecord& f) {
                                            return f.X() == r.X() && f.Y() == r.Y() &&
                                                f.AnimationPhase() == r.AnimationPhase();
                                        }))
                    << "no object at " << r.X() << ", " << r.Y();
            return;
        }
        // An ASSERT, because the loop below indexes the floors by the size of this rectangle.
        ASSERT_EQ(shown.floors.size(), size_t(shown.tiles.Width() * shown.tiles.Height()));
        size_t i = 0;
        // Row by row and left to right, the order in which the float lists its tiles.
        for (int row = shown.tiles.top; row < shown.tiles.bottom; ++row)
            for (int column = shown.tiles.left; column < shown.tiles.right; ++column, ++i)
                ASSERT_EQ(file.Tile(column, row).Floor(), shown.floors[i]) << column << ", " << row;
        // The block it was copied from is still there.
        EXPECT_EQ(file.Tile(kBlockLeft, kBlockTop).Floor(), 1 + (kBlockLeft + kBlockTop) % 2);
    }

    // The bytes of close.map as they were before the map was closed. No and Cancel must both leave
    // the file equal to them.
    QByteArray saved;
};

// Runs each of the 7 ways to get a float with each of the 4 ways to close and the 3 answers, 84
// runs in all. A run opens its own map, makes the float, records it, queues the answer, closes,
// and then checks the windows and the file.
TEST_F(UnsavedFloatTest, EveryWayTheMapClosesAsksForTheFloatAndFollowsTheAnswer)
{
    struct Kind {
        const char* name;
        CFSViewerPane::Kind pane;
        // Makes the float on the map that OpenSavedMap has just opened. The entries look up the
        // frame and the session when they run, so they can be listed before a map exists.
        std::function<void()> make;
    };
    const std::vector<Kind> kinds = {
        {"palette drop, a value typed", CFSViewerPane::kObjects,
         [&] {
             CFSViewerPane* pane = Frame()->Palette()->Pane(CFSViewerPane::kObjects);
             pane->SetCategory(2);
             pane->SelectBySprite(0);
             DropFromPalette(ClientOf(500, 200));
             ObjectDialog& dialog = *Frame()->ObjectSettingsDialog();
             ASSERT_TRUE(dialog.Window()->isVisible());
             QLineEdit* delta = Control<QLineEdit>(dialog.Window(), ids::kObjTimeDelta);
             QTest::mouseClick(delta, Qt::LeftButton);
             // Selects the text already in the field, so the typed digits replace it and are not
             // added to it.
             QTest::keyClick(delta, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(delta, QString::number(kTypedDelta));
             // The floating record has the value as soon as it is typed, without Enter or a change
             // of focus.
             EXPECT_EQ(Session()->Objects().Nodes().front().record.AnimationPhase(), uint32_t(kTypedDelta));
             // Brings the main frame back to the front after the typing in the dialog, before the
             // ending sends its commands.
             ShowActive(*Frame());
         }},
        {"object paste", CFSViewerPane::kObjects,
         [&] {
             Click(ClientOf(kCrateX + 10, kCrateY + 10));
             MapKey(Qt::Key_C, Qt::ControlModifier);
             MapKey(Qt::Key_Escape);
             // Saves before the paste, so the modified flag checked later can come from the pasted
             // float alone. This is also why the test reads the file again after the float is
             // made.
             MapKey(Qt::Key_S, Qt::ControlModifier);
             ASSERT_FALSE(Doc()->IsModified());
             MapKey(Qt::Key_V, Qt::ControlModifier);
         }},
        {"object copy-drag", CFSViewerPane::kObjects,
         [&] {
             Click(ClientOf(kCrateX + 10, kCrateY + 10));
             // The crate was selected by the click before. Ctrl makes the drag carry a copy, 80
             // pixels to the right and 140 down.
             Drag(ClientOf(kCrateX + 10, kCrateY + 10), ClientOf(kCrateX + 90, kCrateY + 150), Qt::ControlModifier);
         }},
        {"tile copy-drag", CFSViewerPane::kFloors,
         [&] {
             SelectBlock();
             // Eight columns to the right and one row down, so the copy covers columns 18 to 23
             // and lies clear of the block it came from.
             Drag(TileCentre(kBlockLeft + 2, kBlockTop + 2), TileCentre(kBlockLeft + 10, kBlockTop + 3));
         }},
        {"Float Selection", CFSViewerPane::kFloors,
         [&] {
             SelectBlock();
             // The float stays right above its source, so here the question on closing depends on
             // the float being held and not on its having moved.
             Menu(ids::kFloatSelection);
         }},
        {"Shift+arrows", CFSViewerPane::kFloors,
         [&] {
             SelectBlock();
             Menu(ids::kFloatSelection);
             // Seven steps to the right are one more than the block is wide, so the float ends
             // beside its source at columns 17 to 22.
             for (int i = 0; i < 7; ++i)
                 MapKey(Qt::Key_Right, Qt::ShiftModifier);
             MapKey(Qt::Key_Down, Qt::ShiftModifier);
         }},
        {"tile paste", CFSViewerPane::kFloors,
         [&] {
             SelectBlock();
             MapKey(Qt::Key_C, Qt::ControlModifier);
             MapKey(Qt::Key_Escape);
             MapKey(Qt::Key_V, Qt::ControlModifier);
         }},
    };
    struct Ending {
        const char* name;
        std::function<void()> end;
        // Set for the ending that closes the whole editor, after which the main window must be
        // gone too.
        bool exits = false;
    };
    const std::vector<Ending> endings = {
        {"File > Close", [&] { Menu(platform::cmd::kFileClose); }},
        {"File > Exit", [&] { Menu(platform::cmd::kAppExit); }, true},
        {"the window's close box", [&] { Frame()->ActiveChild()->close(); }},
        {"the map picked in the Window list beside another, then its close box",
         [&] {
             // Kept before the new map becomes the active one, to check later that the Window list
             // brought back the right map.
             platform::MdiChildFrame* floated = Frame()->ActiveChild();
             Menu(platform::cmd::kFileNew);
             ASSERT_EQ(ChildCount(), 2);
             ASSERT_NE(Frame()->ActiveChild(), floated);
             // Updates the menus by hand, so the Window list holds both maps before its first
             // entry is chosen.
             for (QMenu* menu : Frame()->Menus())
                 Frame()->UpdateMenu(menu);
             Menu(platform::cmd::kFirstMdiChild);
             ASSERT_EQ(Frame()->ActiveChild(), floated);
             floated->close();
         }},
    };
    for (const Kind& kind : kinds)
        for (const Ending& ending : endings)
            for (int answer : {platform::kIdYes, platform::kIdNo, platform::kIdCancel}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + ending.name + ", answer " + std::to_string(answer));
                OpenSavedMap(kind.pane);
                kind.make();
                // A failed ASSERT inside a lambda or helper leaves just that function, so the test
                // has to look for it here and stop.
                if (HasFatalFailure())
                    return;
                ASSERT_TRUE(Session()->HoldsFloat());
                ASSERT_TRUE(Doc()->IsModified());
                // Taken before the map closes, because afterwards the view and its float windows
                // may be gone.
                const Shown shown = Showing();
                saved = ReadFile(Path("close.map"));
                // Queued before the ending runs, because the question is asked and answered inside
                // that call.
                services.messages.Expect(platform::FrameworkStrings::AskToSave(QStringLiteral("close.map")), answer);
                ending.end();
                // Qt puts off the deletion of closed windows. Sending the deferred deletes now
                // means that the checks below see the state after the close.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Fails the run if the map closed without asking the question.
                services.messages.VerifyAllUsed();
                if (answer == platform::kIdCancel) {
                    // Everything as it was, the float included; a save then writes it.
                    ASSERT_TRUE(Frame());
                    ASSERT_TRUE(Session());
                    EXPECT_TRUE(Session()->HoldsFloat());
                    // Cancel leaves the float in the same place, and the file has not been
                    // touched.
                    EXPECT_EQ(Showing().window, shown.window);
                    EXPECT_EQ(ReadFile(Path("close.map")), saved);
                    // Saving with the float still held puts it down first, so the file must
                    // contain it where it showed.
                    MapKey(Qt::Key_S, Qt::ControlModifier);
                    EXPECT_FALSE(Doc()->IsModified());
                    ExpectWritten(shown);
                    continue;
                }
                if (ending.exits) {
                    EXPECT_EQ(app->MainWindow(), nullptr);
                }
                // Looks for the closed map by its path and not by a count, because the ending with
                // two maps leaves the new one open.
                for (platform::Document* doc : app->Templates().front()->Documents())
                    EXPECT_NE(doc->PathName(), Path("close.map")) << "the map is still open";
                // After Yes the file holds the float where it showed; after No it is byte for byte
                // what it was before closing.
                if (answer == platform::kIdYes)
                    ExpectWritten(shown);
                else
                    EXPECT_EQ(ReadFile(Path("close.map")), saved);
            }
}

} // namespace
} // namespace editor
